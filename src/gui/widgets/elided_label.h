// A one-line label that never widens its window: a text longer than its width
// is shown with "…" in the middle (a file name keeps its start and its end),
// and hovering over it shows the whole text.
#pragma once

#include <QLabel>

namespace gui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // As wide as its minimum width, whatever its text.
    QSize minimumSizeHint() const override;
    // The text as it fits the label's width now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textArea() const;
};

}  // namespace gui
