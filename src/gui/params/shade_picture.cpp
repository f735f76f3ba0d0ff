/*
 * Paints two schematic views of a shaded window, one above the other, with fixed pixel offsets
 * from the corner of each view's area. paintEvent() splits the widget and passes the parts to
 * section() and plan(), which draw masonry, glass and shading first and then the blue dimension
 * lines through dimension(). The picture is not to scale and takes no values from the dialog.
 */
#include "params/shade_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace gui {

namespace {

// A dimension line between two points with arrow heads and its letter beside it.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, QPointF labelAt) {
    p.drawLine(a, b);
    auto head = [&](QPointF tip, QPointF from) {
        // The line starts at the tip, and setLength() and setAngle() keep the start point fixed.
        // Each stroke is thus 6 long and turned 25 degrees to one side of the shaft.
        QLineF back(tip, from);
        back.setLength(6);
        QLineF left = back, right = back;
        left.setAngle(back.angle() + 25);
        right.setAngle(back.angle() - 25);
        p.drawLine(left);
        p.drawLine(right);
    };
    head(a, b);
    head(b, a);
    p.drawText(QRectF(labelAt.x() - 10, labelAt.y() - 10, 20, 20), Qt::AlignCenter, letter);
}

void section(QPainter& p, QRectF area) {
    // At the minimum size the area is 210 by 181.5, which gives a wall face at x 40, the board at
    // y 40 and the window from y 70 to 125.
    const double wall = area.left() + 40, thickness = 16;
    const double boardY = area.top() + 40, windowTop = boardY + 30, windowBottom = windowTop + 55;
    const double board = 100;
    QPen solid(Qt::black, 1.5);
    p.setPen(solid);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(wall - thickness, area.top() + 10, thickness, windowTop - area.top() - 10));
    // The lower wall takes what is left above the caption: 181.5 - 30 - 125 = 26.5 at the minimum
    // size. A much lower area would make this height negative.
    p.drawRect(QRectF(wall - thickness, windowBottom, thickness, area.bottom() - 30 - windowBottom));
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(QRectF(wall - thickness / 2 - 2, windowTop, 4, windowBottom - windowTop));
    p.drawText(QRectF(wall + 2, windowTop, 30, windowBottom - windowTop), Qt::AlignCenter, QStringLiteral("窗"));
    p.setBrush(Qt::darkGray);
    p.drawRect(QRectF(wall, boardY - 4, board, 6));

    p.setPen(QPen(Qt::blue, 1));
    dimension(p, {wall, boardY - 14}, {wall + board, boardY - 14}, QStringLiteral("l"), {wall + board / 2, boardY - 26});
    // f starts at the underside of the board, which is drawn from boardY - 4 with height 6, and
    // ends at the top edge of the window.
    dimension(p, {wall + 14, boardY + 2}, {wall + 14, windowTop}, QStringLiteral("f"), {wall + 26, (boardY + windowTop) / 2});
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.bottom() - 24, area.width(), 20), Qt::AlignCenter, QStringLiteral("剖面"));
}

void plan(QPainter& p, QRectF area) {
    // Seen from above, the outside lies below the wall, so the fin grows downwards from wallY +
    // thickness.
    const double wallY = area.top() + 30, thickness = 16;
    const double windowLeft = area.left() + 70, windowRight = windowLeft + 90;
    const double fin = windowLeft - 30, finLength = 80;
    QPen solid(Qt::black, 1.5);
    p.setPen(solid);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(area.left() + 10, wallY, windowLeft - area.left() - 10, thickness));
    p.drawRect(QRectF(windowRight, wallY, area.right() - 10 - windowRight, thickness));
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(QRectF(windowLeft, wallY + thickness / 2 - 2, windowRight - windowLeft, 4));
    p.drawText(QRectF(windowLeft, wallY - 20, windowRight - windowLeft, 18), Qt::AlignCenter, QStringLiteral("窗"));
    p.setBrush(Qt::darkGray);
    p.drawRect(QRectF(fin - 3, wallY + thickness, 6, finLength));

    p.setPen(QPen(Qt::blue, 1));
    dimension(p, {fin - 14, wallY + thickness}, {fin - 14, wallY + thickness + finLength}, QStringLiteral("m"),
              {fin - 26, wallY + thickness + finLength / 2});
    // g runs from the near side of the fin, half its width of 6 from the centre line, to the
    // window edge: x 43 to 70 when the area starts at 0.
    dimension(p, {fin + 3, wallY + thickness + 14}, {windowLeft, wallY + thickness + 14}, QStringLiteral("g"),
              {(fin + windowLeft) / 2, wallY + thickness + 28});
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), area.bottom() - 24, area.width(), 20), Qt::AlignCenter, QStringLiteral("平面"));
}

}  // namespace

ShadePicture::ShadePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image_shade"));
    // The offsets do not shrink with the widget, so a smaller size would cut the drawing off.
    setMinimumSize(sizeHint());
}

void ShadePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height; without the adjustment the right and bottom edges would be lost.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QRectF all = rect();
    section(p, QRectF(all.left(), all.top(), all.width(), all.height() * 0.55));
    plan(p, QRectF(all.left(), all.top() + all.height() * 0.55, all.width(), all.height() * 0.45));
}

}  // namespace gui
