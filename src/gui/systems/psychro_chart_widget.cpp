/*
 * Keeps a copy of the chart and draws it with the same painter function on screen and into images,
 * so an exported picture follows the same drawing rules as the widget.
 */
#include "systems/psychro_chart_widget.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "book/psychro_chart_painter.h"

namespace gui {

PsychroChartWidget::PsychroChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PsychroChart"));
    setMinimumSize(480, 360);
    setAutoFillBackground(true);
}

void PsychroChartWidget::setChart(qinglan::PsychroChart chart) {
    chart_ = std::move(chart);
    // Only schedules a repaint; the new chart appears when paintEvent() next runs.
    update();
}

QImage PsychroChartWidget::image(const qinglan::PsychroChart& chart, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    book::paintPsychroChart(painter, chart, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void PsychroChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    book::paintPsychroChart(painter, chart_, rect());
}

}  // namespace gui
