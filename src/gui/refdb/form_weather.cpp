/*
 * Shows and changes the climate table, one row per province and city. The province and city boxes
 * form the key: the city list, the row lookup and the save read the province from its text box,
 * not from the list's selection. Number boxes are registered in boxes_ under their field name, and
 * loading, clearing and saving go through that map instead of naming each box. Leaving the city
 * box looks up the typed place, so an existing row appears without a button. Editing and deleting
 * act on the city selected in the list.
 */
#include "refdb/form_weather.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "params/number_box.h"
#include "refdb/climate/climate_table.h"
#include "store/catalogue.h"

namespace gui {

namespace {

// Makes the dialog available under this name, so the string has to match the one used to open it.
RegisterForm reg("Form_weather", [](QWidget* p) { return new Form_weather(p); });

const qinglan::ProjectContext& project() { return AppContext::instance().project; }
std::filesystem::path climateFile() { return project().data(qinglan::files::climate); }

// Clearing first deletes the old items, so pointers to them and the selection do not outlive a
// refill.
void fill(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const auto& item : items) list->addItem(QString::fromStdString(item));
}


// Returns the box and points form at its new layout. Callers reuse one form variable, so the rows
// added next go into the group made last, and the order of group and addBox calls decides where a
// row lands.
QGroupBox* group(const QString& title, QWidget* parent, QFormLayout*& form) {
    auto* box = new QGroupBox(title, parent);
    form = new QFormLayout(box);
    return box;
}

}  // namespace

Form_weather::Form_weather(QWidget* parent)
    : QinglanDialog({QStringLiteral("添加气象参数"), QStringLiteral(" 添加和编辑气象参数"), 33, 33}, parent) {
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(buildPlaceColumn());
    layout->addLayout(buildDryBulbColumn());
    layout->addLayout(buildHumidityAndWindColumn());
    layout->addLayout(buildLists());
    // addBox installs this filter for the number boxes, but the city box is made without it. It
    // needs the filter for Enter and for the lookup on leaving, and it must exist by now, so this
    // follows the columns.
    Edit_city->installEventFilter(this);
}

// The place's names, the station's position, the pressures and the wet bulb.
QVBoxLayout* Form_weather::buildPlaceColumn() {
    QFormLayout* form = nullptr;
    auto* place = group(QStringLiteral("地名"), this, form);
    Edit_province = new QLineEdit(place);
    Edit_province->setObjectName(QStringLiteral("Edit_province"));
    Edit_city = new QLineEdit(place);
    Edit_city->setObjectName(QStringLiteral("Edit_city"));
    form->addRow(QStringLiteral("省市名称:"), Edit_province);
    form->addRow(QStringLiteral("城市名称:"), Edit_city);
    auto* station = group(QStringLiteral("台站位置"), this, form);
    addBox(form, QStringLiteral("北纬:"), "Bw");
    addBox(form, QStringLiteral("东经:"), "Dj");
    addBox(form, QStringLiteral("海拔高度(m):"), "H");
    auto* pressure = group(QStringLiteral("大气压力"), this, form);
    addBox(form, QStringLiteral("冬季(hPa):"), "Pd");
    addBox(form, QStringLiteral("夏季(hPa):"), "Px");
    // A group without a title: the frame alone sets these two temperatures apart.
    auto* wetBulb = group(QString(), this, form);
    addBox(form, QStringLiteral("夏季空气调节室外计算湿球温度(℃)："), "Twx");
    addBox(form, QStringLiteral("最热月平均温度(℃)："), "Twm");
    auto* column = new QVBoxLayout;
    for (auto* g : {place, station, pressure, wetBulb}) column->addWidget(g);
    column->addStretch();
    return column;
}

// The short strings are the field names of the climate row, not labels. Changing one breaks the
// link to the stored value, while the Chinese caption can be changed freely.
QVBoxLayout* Form_weather::buildDryBulbColumn() {
    QFormLayout* form = nullptr;
    auto* dryBulb = group(QStringLiteral("室外计算干球温度"), this, form);
    addBox(form, QStringLiteral("年平均温度(℃)："), "Ty");
    addBox(form, QStringLiteral("冬季采暖(℃)："), "Tdn");
    addBox(form, QStringLiteral("冬季空气调节(℃)："), "Tdk");
    addBox(form, QStringLiteral("冬季最低日平均(℃)："), "Tdl");
    addBox(form, QStringLiteral("冬季通风(℃)："), "Tdt");
    addBox(form, QStringLiteral("夏季通风(℃)："), "Txt");
    addBox(form, QStringLiteral("夏季空气调节(℃)："), "Txk");
    addBox(form, QStringLiteral("夏季空气调节日平均(℃)："), "Txd");
    addBox(form, QStringLiteral("夏季计算日较差(℃)："), "Txc");
    auto* column = new QVBoxLayout;
    column->addWidget(dryBulb);
    column->addStretch();
    return column;
}

QVBoxLayout* Form_weather::buildHumidityAndWindColumn() {
    QFormLayout* form = nullptr;
    auto* humidity = group(QStringLiteral("室外计算相对湿度"), this, form);
    addBox(form, QStringLiteral("最冷月月平均(%):"), "Tdm");
    addBox(form, QStringLiteral("最热月月平均(%):"), "Txm");
    addBox(form, QStringLiteral("最热月14时平均(%):"), "Tm");
    auto* wind = group(QStringLiteral("室外风速"), this, form);
    addBox(form, QStringLiteral("冬季最多风向平均(m/s)："), "Vdm");
    addBox(form, QStringLiteral("冬季平均(m/s)："), "Vd");
    addBox(form, QStringLiteral("夏季平均(m/s)："), "Vx");
    auto* column = new QVBoxLayout;
    column->addWidget(humidity);
    column->addWidget(wind);
    column->addStretch();
    return column;
}

// The provinces and the cities of the one chosen, above the buttons that change them.
QVBoxLayout* Form_weather::buildLists() {
    List_province = new QListWidget(this);
    List_province->setObjectName(QStringLiteral("List_province"));
    List_city = new QListWidget(this);
    List_city->setObjectName(QStringLiteral("List_city"));
    auto* add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", this, false);
    auto* edit = namedButton(QStringLiteral("编辑(&E)"), "Button_Edit", this, false);
    auto* remove = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", this, false);
    auto* save = namedButton(QStringLiteral("保存(&S)"), "Button_Save", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("省市列表"), this));
    lists->addWidget(List_province);
    lists->addWidget(new QLabel(QStringLiteral("城市列表"), this));
    lists->addWidget(List_city);
    auto* buttons = new QGridLayout;
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(edit, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(save, 1, 1);
    buttons->addWidget(quit, 2, 0);
    buttons->addWidget(help, 2, 1);
    lists->addLayout(buttons);
    // One click on a province lists its cities, while a city needs a double click because that
    // overwrites the boxes with its row.
    connect(List_province, &QListWidget::itemClicked, this, &Form_weather::onProvinceChosen);
    connect(List_city, &QListWidget::itemDoubleClicked, this, &Form_weather::onEdit);
    connect(add, &QPushButton::clicked, this, &Form_weather::onAdd);
    connect(edit, &QPushButton::clicked, this, &Form_weather::onEdit);
    connect(remove, &QPushButton::clicked, this, &Form_weather::onDelete);
    connect(save, &QPushButton::clicked, this, &Form_weather::onSave);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    return lists;
}

// Makes one number box and ties it to a field. For "Ty" the object is named Edit_Ty and the map
// key is Ty, the key under which showRowOfTypedCity and onSave find it. A field name used twice
// would replace the earlier box in the map.
QLineEdit* Form_weather::addBox(QFormLayout* form, const QString& label, const char* field) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Edit_") + QLatin1String(field));
    box->setMinimumWidth(60);
    makeNumberBox(box);
    box->installEventFilter(this);
    // Adding the row also moves the box from the dialog into the group that owns the form.
    form->addRow(label, box);
    boxes_[field] = box;
    return box;
}

// Sees the events of the city box and the number boxes before they do.
bool Form_weather::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter move on to the next widget, which suits typing a column of
        // numbers. Returning true stops the key here, since a dialog could otherwise take it as a
        // press of its default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (watched == Edit_city && event->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a context menu is not the end of typing a name.
        // Without this test, either would fetch the row again and write over numbers not yet
        // saved.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) showRowOfTypedCity();
    }
    // The focus event is not swallowed after the lookup, so the line edit still does its own work
    // on losing focus.
    return QinglanDialog::eventFilter(watched, event);
}

void Form_weather::reload() {
    listProvinces();
    auto provinces = qinglan::climateProvinces(climateFile());
    // The province text must be set before listCities, which reads it. With an empty table the box
    // keeps what it holds.
    if (!provinces.empty()) Edit_province->setText(QString::fromStdString(provinces.front()));
    listCities();
}

void Form_weather::listProvinces() { fill(List_province, qinglan::climateProvinces(climateFile())); }

void Form_weather::listCities() {
    fill(List_city, qinglan::climateCities(climateFile(), Edit_province->text().toStdString()));
}

// A current item that is not selected does not count as a choice. The result is then empty, and
// onEdit leaves it to checkClimateChoice to refuse.
std::string Form_weather::selectedCity() const {
    auto* item = List_city->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void Form_weather::showRowOfTypedCity() {
    auto values = qinglan::loadClimateRow(climateFile(), Edit_province->text().toStdString(),
                                          Edit_city->text().toStdString());
    // An unknown place leaves the numbers alone, so typing the name of a new city does not wipe
    // what was already entered.
    if (!values) return;
    // at() throws for a field that has no box, so each field loadClimateRow returns needs an
    // addBox call with the same name.
    for (const auto& [field, text] : *values) boxes_.at(field)->setText(QString::fromStdString(text));
}

// Only the province text and the city list change. The city box and the numbers stay until a city
// is edited or typed.
void Form_weather::onProvinceChosen(QListWidgetItem* item) {
    Edit_province->setText(item->text());
    listCities();
}

// Only empties the boxes; nothing is stored until onSave. The province is kept, so several cities
// can be added to it in a row.
void Form_weather::onAdd() {
    Edit_city->clear();
    for (auto& [field, box] : boxes_) box->clear();
}

void Form_weather::onEdit() {
    GuiReporter report(this);
    if (!qinglan::checkClimateChoice(Edit_province->text().toStdString(), selectedCity(), report)) return;
    // The city goes into its box first, because showRowOfTypedCity takes the place from the boxes
    // and not from the list.
    Edit_city->setText(QString::fromStdString(selectedCity()));
    showRowOfTypedCity();
}

void Form_weather::onSave() {
    qinglan::ClimateTexts typed{Edit_province->text().toStdString(), Edit_city->text().toStdString(), {}};
    // Each box gets an entry, empty ones included, so the saver sees blank fields and can judge
    // them.
    for (const auto& [field, box] : boxes_) typed.values[field] = box->text().toStdString();
    GuiReporter report(this);
    // A refused save returns before the lists are rebuilt and leaves the typed texts for
    // correction. The infiltration file is passed along with the climate file in this call only.
    if (!qinglan::saveClimateRow({climateFile(), project().data(qinglan::files::infiltration)}, typed, report)) return;
    // Both lists are read again because the saved row may have brought a new province as well as a
    // new city. The cities are those of the province just typed.
    listProvinces();
    listCities();
}

void Form_weather::onDelete() {
    GuiReporter report(this);
    // Deletes the city selected in the list, not the one in the city box. The boxes keep their
    // texts, so the numbers stay on screen after the row is gone.
    if (qinglan::deleteClimateRow(climateFile(), Edit_province->text().toStdString(), selectedCity(), report))
        listCities();
}

}  // namespace gui
