/*
 * Draws a label's text shortened to the current width while text() keeps the whole string;
 * painting and the tooltip check both use shownText(), so the tooltip appears only when the drawn
 * text differs from the full one.
 */
#include "widgets/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace gui {

QSize ElidedLabel::minimumSizeHint() const { return {minimumWidth(), QLabel::minimumSizeHint().height()}; }

QRect ElidedLabel::textArea() const {
    // Half an "x" of padding on top of margin(); eliding and drawing share this rectangle.
    const int m = margin() + fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return contentsRect().adjusted(m, 0, -m, 0);
}

QString ElidedLabel::shownText() const { return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width()); }

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textArea(), static_cast<int>(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace gui
