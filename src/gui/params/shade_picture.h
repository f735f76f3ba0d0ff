// The picture of Form_shade: a section through the window with the horizontal
// shading board (l, f) and a plan with the vertical fin (m, g).
#pragma once

#include <QWidget>

namespace gui {

class ShadePicture : public QWidget {
public:
    explicit ShadePicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {210, 330}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
