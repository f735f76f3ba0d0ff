// The frame of both heat-load dialogs: title, value labels, the result grid
// on the run's table, the check boxes and the buttons; a member names its
// captions and check boxes.
#pragma once

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "heating/heat_inputs.h"
#include "heating/heat_results.h"
#include "widgets/summary_values.h"
#include "widgets/table_grid.h"

namespace gui {

struct HeatDialogTexts {
    QString title;         // "采暖负荷计算结果表"
    QString areaCaption;   // "采暖面积:"
    QString totalCaption;  // "采暖设计计算总负荷:"
    QString groundBox;     // "自动计算一层地面负荷"
    QString outputForm;    // the spreadsheet output dialog of "输出(&O)"
};

class HeatCalculationDialog : public QinglanDialog {
    Q_OBJECT
public:
    HeatCalculationDialog(qinglan::HeatRunKind kind, const DialogInfo& info, const HeatDialogTexts& texts,
                          QWidget* parent);

    QTableView* grid() const { return Grid; }

public slots:
    void calculate();

protected:
    // Shows the stored results and their summary, marked when older than the data.
    void reload() override;
    // The boxes of the AC heat load; the space-heating dialog adds none.
    QCheckBox* addCheckBox(const QString& caption, const char* name);
    QCheckBox* CheckBox_infiltration = nullptr;
    QCheckBox* CheckBox_gains = nullptr;

private:
    void fillGrid();
    void showSummary(const qinglan::HeatRunSummary& summary);
    void widenToTheColumns();

    qinglan::HeatRunKind kind_;
    GuiReporter reporter_;
    SummaryValues* summary_;
    QLabel* note_;  // above the grid: results older than the project's data
    TableGrid* Grid;
    QCheckBox* CheckBox_ground;
    QHBoxLayout* boxes_;
};

}  // namespace gui
