// Form_system_run (系统计算): the air systems computed from the last cooling
// results: per room supply air, the block load with its hourly bars, the
// process and coil, and the psychrometric chart, exportable as PNG or SVG.
#pragma once

#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QtCharts/QChartView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "systems/data_table_widget.h"
#include "systems/psychro_chart_widget.h"
#include "systems/systems_run.h"

namespace gui {

class Form_system_run : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_system_run(QWidget* parent = nullptr);

    const std::optional<qinglan::SystemsRun>& results() const { return run_; }

public slots:
    void calculate();
    void showSystem(int index);
    // Saves the shown chart; the file name asked when empty.
    bool savePng(QString file = {});
    bool saveSvg(QString file = {});

protected:
    void reload() override;

private:
    void compute(qinglan::Reporter& report);
    void drawBlock(const qinglan::SystemResult& system);

    GuiReporter reporter_;
    QLabel* Label_note;
    QComboBox* ComboBox_system;
    QTabWidget* tabs_;
    DataTableWidget* Grid_rooms;
    DataTableWidget* Grid_block;
    DataTableWidget* Grid_summary;
    DataTableWidget* Grid_states;
    QLabel* Label_unassigned;
    QChartView* blockChart_;
    PsychroChartWidget* chart_;
    std::optional<qinglan::SystemsRun> run_;
};

}  // namespace gui
