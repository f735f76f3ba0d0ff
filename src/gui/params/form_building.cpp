/*
 * Shows the building data of the current project, keeps a table of floor heights in step with it,
 * and saves the lot on OK. The constructor only builds and connects the controls; reload() fills
 * them from the project's files and the reference data. The floor table goes its own way: a cell
 * edit, or leaving the floor count or standard height box, writes to it at once, while the other
 * boxes wait for onOk(). These writes run inside whileLocked(). The flag filling_ keeps reload()
 * from setting off the province handler, and floorBasis_ holds the floor texts that later ones are
 * compared with.
 */
#include "params/form_building.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "params/building_overview.h"
#include "params/number_box.h"
#include "refdb/climate/climate_table.h"
#include "refdb/room_names/room_names.h"
#include "store/catalogue.h"
#include "surfaces/directions.h"

namespace gui {

namespace {

RegisterForm reg("Form_Building", [](QWidget* p) { return new Form_Building(p); });

QStringList texts(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << QString::fromStdString(item);
    return list;
}

// Fetched anew at each call, not stored, so that the grid's callbacks, which run long after the
// constructor, use the paths of the project that is current at that time.
const qinglan::ProjectContext& project() { return AppContext::instance().project; }

// Focus that moves to a message box or another window is not a leaving of the box.
bool leftByTheUser(QEvent* event) {
    // This test must stay ahead of the cast, which is valid only for focus events. Tab or a click
    // into another box then counts as leaving; switching windows or opening a context menu does
    // not.
    if (event->type() != QEvent::FocusOut) return false;
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}


}  // namespace

Form_Building::Form_Building(QWidget* parent)
    : QinglanDialog({QStringLiteral("建筑物概况"), QStringLiteral(" 建筑物概况"), 9, 9}, parent) {
    setModal(true);
    // The build functions below lay out the boxes made here, and the member pointers have no value
    // before this call, so it must come first.
    createBoxes();
    auto* left = new QVBoxLayout;
    left->addWidget(buildRegion());
    left->addWidget(buildOverview());
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildHeights());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buildOkCancelHelp());
    // The signal comes for typed text as well as for a picked entry, so the city list follows each
    // keystroke in the province box.
    connect(ComboBox_province, &QComboBox::editTextChanged, this, &Form_Building::onProvinceChanged);
    Edit_floors->installEventFilter(this);
    Edit_height->installEventFilter(this);
}

// The boxes first, so Tab walks them before the buttons.
void Form_Building::createBoxes() {
    ComboBox_province = new QComboBox(this);
    ComboBox_city = new QComboBox(this);
    ComboBox_type = new QComboBox(this);
    // These three accept texts outside their lists. NoInsert keeps Enter from adding such a text
    // to the list, which holds reference data only.
    for (auto* box : {ComboBox_province, ComboBox_city, ComboBox_type}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(10);
    }
    ComboBox_province->setObjectName(QStringLiteral("ComboBox_province"));
    ComboBox_city->setObjectName(QStringLiteral("ComboBox_city"));
    ComboBox_type->setObjectName(QStringLiteral("ComboBox_type"));
    // Stands only until reload() puts the stored city in its place.
    ComboBox_city->setEditText(QStringLiteral("北京"));
    Edit_name = new QLineEdit(this);
    Edit_name->setObjectName(QStringLiteral("Edit_name"));
    Edit_area = new QLineEdit(this);
    Edit_area->setObjectName(QStringLiteral("Edit_area"));
    Edit_floors = new QLineEdit(this);
    Edit_floors->setObjectName(QStringLiteral("Edit_floors"));
    Edit_height = new QLineEdit(this);
    Edit_height->setObjectName(QStringLiteral("Edit_height"));
    for (auto* box : {Edit_area, Edit_floors, Edit_height}) makeNumberBox(box);
    ComboBox_orientation = new QComboBox(this);
    ComboBox_orientation->setObjectName(QStringLiteral("ComboBox_orientation"));
    // The name is passed with its length, so it needs no terminating zero. Unlike the three boxes
    // above, this one is not editable: only a listed direction can be chosen.
    for (const auto& direction : qinglan::directions)
        ComboBox_orientation->addItem(QString::fromUtf8(direction.name.data(), qsizetype(direction.name.size())));
    ComboBox_orientation->setCurrentIndex(0);
}

// Province and city; a city not listed is added in the climate editor.
QGroupBox* Form_Building::buildRegion() {
    auto* addCity = namedButton(QStringLiteral("添加"), "Button_AddCity", this, false);
    auto* region = new QGroupBox(QStringLiteral("地区"), this);
    auto* grid = new QGridLayout(region);
    grid->addWidget(new QLabel(QStringLiteral("省市名称："), region), 0, 0);
    grid->addWidget(ComboBox_province, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("城市名称："), region), 1, 0);
    grid->addWidget(ComboBox_city, 1, 1);
    grid->addWidget(addCity, 1, 2);
    // The editor is looked up at the click, not when the dialog is built. If the lookup yields no
    // dialog, the cast gives null and the click does nothing.
    connect(addCity, &QPushButton::clicked, this, [] {
        if (auto* editor = qobject_cast<QDialog*>(formInstance(QStringLiteral("Form_weather")))) editor->exec();
    });
    return region;
}

// Name, type, area, floors and orientation; a type not listed is added in the room-name editor.
QGroupBox* Form_Building::buildOverview() {
    auto* addType = namedButton(QStringLiteral("添加"), "Button_AddType", this, false);
    auto* overview = new QGroupBox(QStringLiteral("建筑概况"), this);
    auto* grid = new QGridLayout(overview);
    grid->addWidget(new QLabel(QStringLiteral("建筑物名称:"), overview), 0, 0);
    grid->addWidget(Edit_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("建筑类型："), overview), 1, 0);
    grid->addWidget(ComboBox_type, 1, 1);
    grid->addWidget(addType, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("建筑总面积(m²):"), overview), 2, 0);
    grid->addWidget(Edit_area, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("建筑层数:"), overview), 3, 0);
    grid->addWidget(Edit_floors, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("建筑物正面朝向："), overview), 4, 0);
    grid->addWidget(ComboBox_orientation, 4, 1);
    connect(addType, &QPushButton::clicked, this, [] {
        if (auto* editor = qobject_cast<QDialog*>(formInstance(QStringLiteral("Form_RoomName")))) editor->exec();
    });
    return overview;
}

// The standard floor height over the table of every floor's height, each cell saved as edited.
QGroupBox* Form_Building::buildHeights() {
    // The model gets two callbacks, one that saves an edited cell and one that reads the table
    // again. The first returns nothing, so a failed save can reach the user only through the
    // reporter.
    auto* floors = new TableRowsModel(
        qinglan::floorColumns(), this,
        [this](int64_t rowid, const qinglan::TableColumn& column, const std::string& typed) {
            GuiReporter report(this);
            whileLocked(qinglan::ProjectAccess::SaveShown, report, [&] {
                return qinglan::editFloorCell(project().paths.la, rowid, column.field, typed, report);
            });
        },
        [] { return qinglan::readFloorTable(project().paths.la); });
    Grid_layer = new TableGrid(floors, "Grid_layer", this);
    Grid_layer->verticalHeader()->hide();
    Grid_layer->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid_layer->setMinimumHeight(180);
    // Read only in onOk(). reload() does not reset it, so a tick lasts as long as the dialog
    // object does.
    CheckBox_height = new QCheckBox(QStringLiteral("修改传热面层高数据"), this);
    CheckBox_height->setObjectName(QStringLiteral("CheckBox_height"));

    auto* heights = new QGroupBox(QStringLiteral("建筑物层高设置"), this);
    auto* layout = new QVBoxLayout(heights);
    auto* standard = new QFormLayout;
    standard->addRow(QStringLiteral("标准层层高(m):"), Edit_height);
    layout->addLayout(standard);
    auto* edit = new QGroupBox(QStringLiteral("层高编辑"), heights);
    (new QVBoxLayout(edit))->addWidget(Grid_layer);
    layout->addWidget(edit);
    layout->addWidget(CheckBox_height);
    return heights;
}

// Cancel saves nothing itself, yet floor heights already written stay written. If a click on a
// button here takes the focus from the floor count or height box, rebuildFloors() runs before the
// button's own handler.
QHBoxLayout* Form_Building::buildOkCancelHelp() {
    auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", this, false);
    auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {ok, cancel, help}) buttons->addWidget(b);
    buttons->addStretch();
    connect(ok, &QPushButton::clicked, this, &Form_Building::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    return buttons;
}

void Form_Building::reload() {
    // Clearing and refilling the province box changes its text several times, and each change
    // would list cities again. Both settings of this flag must be reached: a return between them
    // would leave the city list frozen for later province changes.
    filling_ = true;
    const auto& ctx = project();
    ComboBox_province->clear();
    ComboBox_province->addItems(texts(qinglan::climateProvinces(ctx.data(qinglan::files::climate))));
    ComboBox_type->clear();
    ComboBox_type->addItems(texts(qinglan::buildingTypes(ctx.data(qinglan::files::roomNames))));

    auto shown = qinglan::loadBuildingOverview(ctx.paths.sys);
    ComboBox_province->setEditText(QString::fromStdString(shown.Province));
    // Has to come before the stored city is set, because listCities() ends by blanking the city
    // text. A stored city missing from the list still shows, as the box is editable.
    listCities(ComboBox_province->currentText());
    ComboBox_city->setEditText(QString::fromStdString(shown.City));
    Edit_name->setText(QString::fromStdString(shown.BuildingName));
    // A box that is not editable takes only a listed text, so an unknown orientation leaves the
    // current entry selected.
    ComboBox_orientation->setCurrentText(QString::fromStdString(shown.Orientation));
    ComboBox_type->setEditText(QString::fromStdString(shown.BuildingType));
    Edit_area->setText(QString::fromStdString(shown.TotalArea));
    Edit_floors->setText(QString::fromStdString(shown.FloorCount));
    Edit_height->setText(QString::fromStdString(shown.FloorHeight));
    // The comparison starts from the stored texts. With "6" and "3.0" loaded and the floors
    // changed to "7", rebuildFloors() passes {6, 3.0} beside {7, 3.0}.
    floorBasis_ = {shown.FloorCount, shown.FloorHeight};
    filling_ = false;
    showFloors();
}

void Form_Building::listCities(const QString& province) {
    ComboBox_city->clear();
    ComboBox_city->addItems(texts(qinglan::climateCities(project().data(qinglan::files::climate), province.toStdString())));
    // Adding items to an empty combo box selects the first one. Blanking the text keeps a change
    // of province from silently choosing a city.
    ComboBox_city->setEditText(QString());
}

void Form_Building::onProvinceChanged(const QString& province) {
    if (!filling_) listCities(province);
}

bool Form_Building::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the box handles the event itself. The event is then passed on to the base class,
    // so the box still loses its focus as usual.
    if ((watched == Edit_floors || watched == Edit_height) && leftByTheUser(event)) rebuildFloors();
    return QinglanDialog::eventFilter(watched, event);
}

void Form_Building::rebuildFloors() {
    GuiReporter report(this);
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report, [&] {
            return qinglan::rebuildFloorTableIfChanged(
                project().paths.la, floorBasis_, {Edit_floors->text().toStdString(), Edit_height->text().toStdString()},
                report);
        }))
        showFloors();
    // Done whether or not the table was rebuilt, so the status line goes back to idle after each
    // leaving of the two boxes.
    AppContext::instance().setStatus(AppContext::idleStatus());
}

// Reads back from the project file, so the grid shows what was stored and not what was typed.
void Form_Building::showFloors() { Grid_layer->rows()->setRows(qinglan::readFloorTable(project().paths.la)); }

void Form_Building::onOk() {
    const auto& paths = project().paths;
    // The values are matched by position and all are strings, so swapping two lines would still
    // compile and would save them in the wrong fields.
    qinglan::BuildingTexts typed{ComboBox_province->currentText().toStdString(),
                                 ComboBox_city->currentText().toStdString(),
                                 Edit_name->text().toStdString(),
                                 ComboBox_type->currentText().toStdString(),
                                 Edit_area->text().toStdString(),
                                 Edit_floors->text().toStdString(),
                                 ComboBox_orientation->currentText().toStdString(),
                                 Edit_height->text().toStdString()};
    GuiReporter report(this);
    // The dialog closes only when the save reports success; otherwise it stays open with
    // everything typed still in its boxes.
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report, [&] {
            return qinglan::saveBuildingOverview({paths.sys, paths.la, paths.facec}, typed, CheckBox_height->isChecked(),
                                                 report);
        }))
        leave(QDialog::Accepted);
}

}  // namespace gui
