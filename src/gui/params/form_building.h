// Form_Building: province and city, name, type, area, floors, orientation and
// floor heights of the building; owns the floor table shown in its grid.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/qinglan_dialog.h"
#include "params/floor_table.h"
#include "widgets/table_grid.h"

class QGroupBox;
class QHBoxLayout;

namespace gui {

class Form_Building : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_Building(QWidget* parent = nullptr);

protected:
    void reload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onProvinceChanged(const QString& province);
    void onOk();

private:
    // The dialog as it stands: region and overview beside the floor heights.
    void createBoxes();
    QGroupBox* buildRegion();
    QGroupBox* buildOverview();
    QGroupBox* buildHeights();
    QHBoxLayout* buildOkCancelHelp();
    void listCities(const QString& province);
    void rebuildFloors();
    void showFloors();

    QComboBox* ComboBox_province;
    QComboBox* ComboBox_city;
    QLineEdit* Edit_name;
    QComboBox* ComboBox_type;
    QLineEdit* Edit_area;
    QLineEdit* Edit_floors;
    QComboBox* ComboBox_orientation;
    QLineEdit* Edit_height;
    TableGrid* Grid_layer;
    QCheckBox* CheckBox_height;
    bool filling_ = false;
    qinglan::FloorBasis floorBasis_;  // what the floor table was last built with or shown beside
};

}  // namespace gui
