// Form_analyse: the hourly cooling load of the design day as 24 bars, for the
// whole building, a range of rooms or a range of floors.
#pragma once

#include <array>

#include <QCheckBox>
#include <QLabel>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QChartView>

#include "reports/load_breakdown.h"

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "base/reporter.h"
#include "cooling/results/hourly_chart.h"
#include "widgets/chart_range_group.h"

namespace gui {

class Form_analyse : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_analyse(QWidget* parent = nullptr);

    QChart* chart() const { return view_->chart(); }

public slots:
    void display();

protected:
    // Draws the chosen range from the project's results when there are any,
    // marked when they are older than the project's data.
    void reload() override;

private:
    // Done when the results are current or the user agrees to see them though
    // they are older than the data, asked once each time the dialog opens.
    // Throws StoreError when an input cannot be read.
    qinglan::Result acceptResults();
    // Draws the chosen range; false, with the reason reported, when it cannot.
    bool drawChoice(qinglan::Reporter& report);
    // The bars AC_analyse kept from the last display.
    void drawStored();
    void draw(const std::vector<double>& kW, const QString& title);
    // The hourly bars stacked by the kind of surface that gives each part.
    void drawBySource(const std::array<qinglan::HourlySeries, qinglan::sourceCount>& kW, const QString& title);
    // A fresh chart with this title in place of the shown one.
    QChart* replaceChart(const QString& title);
    // A fresh chart of the series over `hours` bars, the value axis from lowest to highest.
    void plot(QAbstractBarSeries* series, int hours, double lowest, double highest, const QString& title);

    GuiReporter reporter_;
    ChartRangeGroup* range_;
    QCheckBox* CheckBox_bySource;
    bool accepted_ = false;  // the results' age, since the dialog opened
    QLabel* note_;  // above the chart: no results yet, or results older than the data
    QChartView* view_;
};

}  // namespace gui
