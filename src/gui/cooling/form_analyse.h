// Form_analyse: the hourly cooling load of the design day as 24 bars, for the
// whole building, a range of rooms or a range of floors.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtCharts/QChartView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "cooling/results/hourly_chart.h"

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
    void enableRanges();
    qinglan::ChartChoice currentChoice() const;
    void draw(const std::vector<double>& kW);

    GuiReporter reporter_;
    QRadioButton* RadioButton_all;
    QRadioButton* RadioButton_room;
    QRadioButton* RadioButton_layer;
    QLineEdit* Edit_roomFrom;
    QLineEdit* Edit_roomTo;
    QLineEdit* Edit_layerFrom;
    QLineEdit* Edit_layerTo;
    QList<QWidget*> roomPair_, layerPair_;
    QLabel* note_;
    QChartView* view_;
};

}  // namespace gui
