// Form_analyse: the hourly cooling load of the design day as 24 bars, for the
// whole building, a range of rooms or a range of floors.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QtCharts/QChartView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"

namespace gui {

class Form_analyse : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_analyse(QWidget* parent = nullptr);

    QChart* chart() const { return view_->chart(); }

public slots:
    void display();

protected:
    // Draws the bars the table kept from the last display.
    void reload() override;

private:
    void enableRanges();
    void draw(const std::vector<double>& kW, const QString& title);

    GuiReporter reporter_;
    QRadioButton* RadioButton_all;
    QRadioButton* RadioButton_room;
    QRadioButton* RadioButton_layer;
    QLineEdit* Edit_roomFrom;
    QLineEdit* Edit_roomTo;
    QLineEdit* Edit_layerFrom;
    QLineEdit* Edit_layerTo;
    QList<QWidget*> roomPair_, layerPair_;
    QChartView* view_;
};

}  // namespace gui
