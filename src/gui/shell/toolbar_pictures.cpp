/*
 * Draws the toolbar icons with QPainter instead of loading image files. toolPicture() finds the
 * drawing function by the button's caption and lets it paint on a transparent pixmap. The
 * functions share one coordinate grid of 32 by 32, with y growing downwards, and several start
 * from the sheet drawn by page(). Later shapes cover earlier ones, so the order of the calls
 * within a function matters.
 */
#include "shell/toolbar_pictures.h"

#include <functional>
#include <map>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gui {

namespace {

// The drawings use fixed coordinates up to about 30 and do not scale with this value: a smaller
// size would cut them off, a larger one leave a margin.
constexpr int size = 32;
const QColor ink(40, 40, 40);

void page(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(7, 3);
    sheet.lineTo(20, 3);
    sheet.lineTo(26, 9);
    sheet.lineTo(26, 29);
    sheet.lineTo(7, 29);
    sheet.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The grey triangle fills the inside of the cut corner and looks like a folded edge.
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void newFile(QPainter& p) {
    page(p);
    p.setPen(QPen(QColor(230, 170, 0), 2));
    p.drawLine(QPointF(10, 14), QPointF(18, 14));
    p.drawLine(QPointF(14, 10), QPointF(14, 18));
}

void openFile(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(240, 200, 90));
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(14, 11), QPointF(26, 11), QPointF(26, 27),
                             QPointF(3, 27)}));
    p.setBrush(QColor(255, 225, 130));
    p.drawPolygon(QPolygonF({QPointF(7, 15), QPointF(30, 15), QPointF(26, 27), QPointF(3, 27)}));
}

void building(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(180, 200, 225));
    p.drawRect(QRectF(6, 5, 14, 24));
    p.setBrush(QColor(205, 185, 160));
    p.drawRect(QRectF(20, 13, 8, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 170));
    // Columns start at x 8, 12 and 16, so the last window ends at 18.5, inside the wall at 20; the
    // lowest row ends at 25.5, above the ground line at 29.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(QRectF(8 + col * 4, 7 + row * 4, 2.5, 2.5));
    p.setBrush(QColor(120, 80, 50));
    for (int row = 0; row < 3; ++row) p.drawRect(QRectF(22.5, 15 + row * 4, 3, 2.5));
}

void defaults(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 4, 22, 25));
    for (int row = 0; row < 4; ++row) {
        // The rows lie at y 9, 14.5, 20 and 25.5; the last tick reaches down to 27.5, still inside
        // the frame that ends at 29.
        qreal y = 9 + row * 5.5;
        p.setPen(QPen(QColor(20, 140, 60), 2));
        p.drawPolyline(QPolygonF({QPointF(8, y), QPointF(10, y + 2), QPointF(13, y - 2)}));
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.drawLine(QPointF(16, y), QPointF(24, y));
    }
}

void input(QPainter& p) {
    page(p);
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    for (int row = 0; row < 3; ++row) p.drawLine(QPointF(10, 13 + row * 4), QPointF(22, 13 + row * 4));
    // The pencil is drawn upright around its own origin, then turned by 45 degrees. Its tip at (0,
    // 6) lands near (17.8, 26.2), pointing down to the left across the sheet.
    p.translate(22, 22);
    p.rotate(45);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(240, 180, 40));
    p.drawRect(QRectF(-2.5, -12, 5, 14));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 2), QPointF(2.5, 2), QPointF(0, 6)}));
    // Puts the painter back to plain coordinates for whatever is drawn next.
    p.resetTransform();
}

void calculate(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(90, 100, 115));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(9, 6, 14, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The bottom right key is orange, the other eight are light grey.
            p.setBrush(col == 2 && row == 2 ? QColor(230, 120, 40) : QColor(235, 235, 235));
            p.drawRect(QRectF(9 + col * 5, 15 + row * 4.5, 3.5, 3));
        }
}

void output(QPainter& p) {
    page(p);
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    for (int row = 0; row < 4; ++row) p.drawLine(QPointF(10, 12 + row * 4), QPointF(20, 12 + row * 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 200));
    // Symmetrical about y 24.5, where the tip lies. It is drawn after the text lines and covers
    // the end of the lowest one, at y 24.
    p.drawPolygon(QPolygonF({QPointF(16, 22), QPointF(24, 22), QPointF(24, 19), QPointF(30, 24.5),
                             QPointF(24, 30), QPointF(24, 27), QPointF(16, 27)}));
}

void view(QPainter& p) {
    page(p);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(210, 235, 250));
    p.drawEllipse(QPointF(15, 15), 6, 6);
    p.setPen(QPen(QColor(90, 60, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Starts about 6.4 from the centre of the lens, just outside its radius of 6.
    p.drawLine(QPointF(19.5, 19.5), QPointF(26, 26));
}

void analyse(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
    p.drawLine(QPointF(4, 28), QPointF(4, 3));
    const qreal heights[] = {8, 14, 20, 16, 11};
    const QColor colours[] = {QColor(70, 130, 200), QColor(70, 130, 200), QColor(220, 70, 60),
                              QColor(70, 130, 200), QColor(70, 130, 200)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colours[i]);
        // A bar hangs from its top edge, so height 20 starts at y 8 and ends on the axis at 28.
        p.drawRect(QRectF(6 + i * 4.6, 28 - heights[i], 3.6, heights[i]));
    }
}

void climate(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 30));
    p.drawEllipse(QPointF(12, 11), 6, 6);
    p.setPen(QPen(QColor(250, 190, 30), 1.8));
    for (int i = 0; i < 8; ++i) {
        // Saved and restored for each ray, so that the turns are counted from zero and do not add
        // up. The rays run from 8 to 10.5, clear of the disc's radius of 6.
        p.save();
        p.translate(12, 11);
        p.rotate(i * 45);
        p.drawLine(QPointF(8, 0), QPointF(10.5, 0));
        p.restore();
    }
    QPainterPath cloud;
    cloud.addEllipse(QPointF(16, 22), 5, 5);
    cloud.addEllipse(QPointF(22, 19), 6, 6);
    cloud.addEllipse(QPointF(27, 23), 4, 4);
    // Closes the gap between the circles and gives the cloud a flat base at y 27.
    cloud.addRect(QRectF(16, 22, 11, 5));
    p.setPen(QPen(QColor(110, 130, 150), 1.2));
    p.setBrush(QColor(240, 245, 250));
    // simplified() merges the overlapping shapes into one outline; otherwise the pen would draw
    // their inner edges and the overlaps would be left unfilled.
    p.drawPath(cloud.simplified());
}

}  // namespace

QIcon toolPicture(const QString& caption) {
    static const std::map<QString, std::function<void(QPainter&)>> pictures = {
        {"新建", newFile},  {"打开", openFile}, {"建筑物", building}, {"默认值", defaults},   {"输入", input},
        {"计算", calculate}, {"输出", output},   {"查看", view},       {"分析", analyse}, {"气象参数", climate},
    };
    auto picture = pictures.find(caption);
    // An unknown caption ends here, before anything is painted.
    if (picture == pictures.end()) return {};
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->second(painter);
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace gui
