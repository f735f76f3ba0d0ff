// The psychrometric chart of the core's lines and marks painted into a
// rectangle: for the dialog's widget, its PNG file and the calculation book.
#pragma once

#include <QPainter>
#include <QRectF>

#include "systems/psychro_chart.h"

namespace book {

void paintPsychroChart(QPainter& painter, const qinglan::PsychroChart& chart, const QRectF& target);

}  // namespace book
