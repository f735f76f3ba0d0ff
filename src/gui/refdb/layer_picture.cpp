/*
 * Paints a fixed sketch of four numbered, hatched layers between the outside and room labels; only
 * the height follows the widget.
 */
#include "refdb/layer_picture.h"

#include <QPainter>

namespace gui {

LayerPicture::LayerPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(sizeHint()); }

void LayerPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int top = 22, bottom = height() - 8, left = 50;
    const int widths[] = {10, 46, 14, 10};
    const Qt::BrushStyle patterns[] = {Qt::Dense5Pattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::Dense6Pattern};
    const QColor colours[] = {QColor(150, 150, 150), QColor(178, 64, 40), QColor(90, 120, 160), QColor(200, 200, 190)};
    // Left edge of the next layer: 50, 60, 106 and 120, ending at 130, where the room label
    // begins.
    int x = left;
    for (int i = 0; i < 4; ++i) {
        QRect layer(x, top, widths[i], bottom - top);
        p.fillRect(layer, QColor(245, 240, 230));
        // A pattern brush paints only its strokes, so the plain fill beneath must come first.
        p.fillRect(layer, QBrush(colours[i], patterns[i]));
        p.setPen(Qt::black);
        p.drawRect(layer);
        p.drawText(QRect(x, 4, widths[i], 16), Qt::AlignCenter, QString::number(i + 1));
        x += widths[i];
    }
    p.drawText(QRect(0, top, left - 4, bottom - top), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("室外\nA1"));
    p.drawText(QRect(x + 4, top, width() - x - 4, bottom - top), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("室内\nA2"));
}

}  // namespace gui
