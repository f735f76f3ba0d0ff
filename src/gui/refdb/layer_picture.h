// The picture of a layered wall beside the calculator's boxes: the outside
// on the left, layers 1, 2, 3 ... inwards, the room on the right.
#pragma once

#include <QWidget>

namespace gui {

class LayerPicture : public QWidget {
public:
    explicit LayerPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {190, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
