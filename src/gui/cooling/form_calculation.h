// Form_calculation: the hourly cooling load of every room, its result grid
// and the building summary.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "cooling/cltd/place_choice.h"
#include "store/table.h"

namespace gui {

class Form_calculation : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_calculation(QWidget* parent = nullptr);

    QTableView* grid() const { return Grid; }

public slots:
    void calculate();

protected:
    // Each showing forgets the place chosen for the city and shows the results table.
    void reload() override;

private:
    QLabel* valueLabel(const char* name);
    void fillGrid(const std::vector<qinglan::Row>& rows);
    void moveTo(int row);

    GuiReporter reporter_;
    qinglan::PlaceChoice place_;
    QCheckBox* CheckBox_fresh;
    QLabel* Label_name;
    QLabel* Label_totalArea;
    QLabel* Label_acArea;
    QLabel* Label_hourlyMax;
    QLabel* Label_perArea;
    QLabel* Label_sumMax;
    QStandardItemModel* model_;
    QTableView* Grid;
};

}  // namespace gui
