// Form_calculation: the hourly cooling load of every room, its result grid
// and the building summary.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/results/room_results.h"
#include "store/table.h"
#include "widgets/summary_values.h"
#include "widgets/table_grid.h"

namespace gui {

class Form_calculation : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_calculation(QWidget* parent = nullptr);

    QTableView* grid() const { return Grid; }

public slots:
    void calculate();

protected:
    // Each showing forgets the place chosen for the city and shows the
    // project's results with their summary, when ACLoading holds them.
    void reload() override;

private:
    void fillGrid(std::vector<qinglan::Row> rows);
    void showResults(qinglan::RoomResults results);
    void moveTo(int row);

    GuiReporter reporter_;
    qinglan::PlaceChoice place_;
    QCheckBox* CheckBox_fresh;
    SummaryValues* summary_;
    QLabel* note_;  // above the grid: results not this project's, or older than its data
    TableGrid* Grid;
};

}  // namespace gui
