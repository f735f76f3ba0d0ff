// The psychrometric chart of the core's plain lines and marks, painted with
// QPainter, and saved as PNG (painted) or SVG (the core's document).
#pragma once

#include <QWidget>

#include "systems/psychro_chart.h"

namespace gui {

class PsychroChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit PsychroChartWidget(QWidget* parent = nullptr);

    void setChart(qinglan::PsychroChart chart);
    const qinglan::PsychroChart& chart() const { return chart_; }

    // The chart as an image of the given size.
    static QImage image(const qinglan::PsychroChart& chart, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qinglan::PsychroChart chart_;
};

}  // namespace gui
