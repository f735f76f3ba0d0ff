#include "book/psychro_chart_painter.h"

#include <algorithm>
#include <vector>

#include <QPainterPath>

namespace book {

using qinglan::ChartLineKind;

namespace {

QColor colourOf(ChartLineKind kind) {
    switch (kind) {
        case ChartLineKind::DryBulb: return QColor(0xc0, 0x50, 0x50);
        case ChartLineKind::Moisture: return QColor(0x50, 0x70, 0xc0);
        case ChartLineKind::RelativeHumidity: return QColor(0x50, 0xa0, 0x50);
        case ChartLineKind::Saturation: return QColor(0x20, 0x70, 0x20);
        case ChartLineKind::Enthalpy: return QColor(0xa0, 0xa0, 0xa0);
        case ChartLineKind::Process: return Qt::black;
    }
    return Qt::black;
}

}  // namespace

void paintPsychroChart(QPainter& painter, const qinglan::PsychroChart& c, const QRectF& target) {
    painter.save();
    // Drawn on a canvas of screen pixels scaled into the target, so that the
    // labels keep their size to the lines on a screen, an image and a page alike.
    constexpr double canvasWidth = 1100;
    const double scale = target.width() / canvasWidth;
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    const QRectF area(0, 0, canvasWidth, target.height() / scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QRectF plot = area.adjusted(50, 40, -20, -40);
    auto at = [&](const qinglan::ChartXY& p) {
        return QPointF(plot.left() + p.x / c.xMax * plot.width(),
                       plot.bottom() - (p.y - c.yMin) / (c.yMax - c.yMin) * plot.height());
    };
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(plot.left(), area.top() + 22), QString::fromStdString(c.title));
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    font.setPixelSize(9);
    painter.setFont(font);
    for (const auto& line : c.lines) {
        if (line.points.empty()) continue;
        const bool process = line.kind == ChartLineKind::Process;
        QPen pen(colourOf(line.kind), process ? 2.0 : (line.kind == ChartLineKind::Saturation ? 1.5 : 0.6));
        painter.setPen(pen);
        QPainterPath path(at(line.points.front()));
        for (size_t i = 1; i < line.points.size(); ++i) path.lineTo(at(line.points[i]));
        painter.drawPath(path);
        if (line.label.empty()) continue;
        // Isotherms and enthalpy lines are named where they leave the saturation side, the rest at their far end.
        const bool atEnd = line.kind != ChartLineKind::DryBulb && line.kind != ChartLineKind::Enthalpy;
        const QPointF p = at(atEnd ? line.points.back() : line.points.front());
        painter.drawText(p + QPointF(2, -2), QString::fromStdString(line.label));
    }
    painter.setClipping(false);
    font.setPixelSize(11);
    painter.setFont(font);
    std::vector<QRectF> labels;
    for (const auto& m : c.marks) {
        const QPointF p = at(m.at);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xd0, 0, 0));
        painter.drawEllipse(p, 3.5, 3.5);
        painter.setPen(Qt::black);
        const QString text = QString::fromStdString(m.label);
        QRectF box = painter.fontMetrics().boundingRect(text);
        box.moveTo(p.x() + 6, p.y() - box.height() / 2);  // level with its point
        auto covers = [&](const QRectF& b) {
            return std::any_of(labels.begin(), labels.end(), [&](const QRectF& other) { return b.intersects(other); });
        };
        // A label that would cover an earlier one goes to the left of its point, or else down below the others.
        if (covers(box)) {
            const QRectF left = box.translated(-box.width() - 12, 0);
            if (!covers(left)) box = left;
        }
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& other : labels)
                if (box.intersects(other)) {
                    box.moveTop(other.bottom() + 1);
                    moved = true;
                }
        }
        labels.push_back(box);
        painter.drawText(box.bottomLeft() - QPointF(0, painter.fontMetrics().descent()), text);
    }
    painter.drawText(QPointF(plot.right() - 50, area.bottom() - 10), QStringLiteral("d (g/kg)"));
    painter.restore();
}

}  // namespace book
