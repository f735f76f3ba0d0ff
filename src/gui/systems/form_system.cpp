/*
 * Lets the user list, add, change and delete the air systems of the open project. Selecting a row
 * copies that system into the boxes through showSystem, and texts() gathers the boxes again when a
 * button is pressed. Changes go to the core inside whileLocked, and after a success fillList reads
 * the stored systems afresh instead of patching the list. Rows of the list and entries of systems_
 * share one index, which the selection handling relies on.
 */
#include "systems/form_system.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "app/project_lock_scope.h"
#include "store/store_error.h"

namespace gui {

namespace {

// Runs during static initialisation and registers a factory, so the dialog can be created by its
// name.
static RegisterForm reg("Form_system", [](QWidget* p) { return new Form_system(p); });

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

QLineEdit* box(const char* name, const QString& text, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromUtf8(name));
    return e;
}

QComboBox* combo(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->addItems(items);
    return c;
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

Form_system::Form_system(QWidget* parent)
    : QinglanDialog({QStringLiteral("空调系统"), QStringLiteral(" 空调系统设置"), 80, 80}, parent), reporter_(this) {
    setModal(true);
    ListBox_systems = new QListWidget(this);
    ListBox_systems->setObjectName(QStringLiteral("ListBox_systems"));
    connect(ListBox_systems, &QListWidget::currentRowChanged, this, &Form_system::showSystem);

    Edit_name = box("Edit_name", "", this);
    // The order of these items is fixed by the code: texts() and showSystem convert between index
    // and SystemType by adding or subtracting 1, so the first item stands for value 1.
    ComboBox_type = combo("ComboBox_type", {QStringLiteral("一次回风全空气系统"), QStringLiteral("风机盘管加新风"),
                                            QStringLiteral("全新风直流")}, this);
    Edit_rooms = box("Edit_rooms", "", this);
    Edit_rooms->setPlaceholderText(QStringLiteral("如 1001-1010,1012"));
    Edit_floors = box("Edit_floors", "", this);
    Edit_floors->setPlaceholderText(QStringLiteral("如 2-3"));
    // Index 1 is read as DewPoint and any other index as DeltaT, so the two items must keep their
    // places.
    ComboBox_mode = combo("ComboBox_mode", {QStringLiteral("按送风温差"), QStringLiteral("按机器露点")}, this);
    Edit_deltaT = box("Edit_deltaT", "8", this);
    Edit_leavingRH = box("Edit_leavingRH", "90", this);
    Edit_minACH = box("Edit_minACH", "5", this);
    ComboBox_freshAir = combo("ComboBox_freshAir", {QStringLiteral("各房间的新风量"), QStringLiteral("送风量的比例")}, this);
    Edit_fraction = box("Edit_fraction", "", this);
    // The combo box already stands on index 0 before its signal is connected below, so the
    // starting state has to be set here.
    Edit_fraction->setEnabled(false);
    connect(ComboBox_freshAir, &QComboBox::currentIndexChanged, this, [this](int i) { Edit_fraction->setEnabled(i == 1); });
    Edit_fanRise = box("Edit_fanRise", "0", this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("系统名称："), Edit_name);
    form->addRow(QStringLiteral("系统形式："), ComboBox_type);
    form->addRow(QStringLiteral("房间范围："), Edit_rooms);
    form->addRow(QStringLiteral("楼层范围："), Edit_floors);
    form->addRow(QStringLiteral("送风状态："), ComboBox_mode);
    form->addRow(QStringLiteral("送风温差(K)："), Edit_deltaT);
    form->addRow(QStringLiteral("机器露点相对湿度(%)："), Edit_leavingRH);
    form->addRow(QStringLiteral("最小换气次数(1/h)："), Edit_minACH);
    auto* fresh = new QHBoxLayout;
    fresh->addWidget(ComboBox_freshAir);
    fresh->addWidget(Edit_fraction);
    form->addRow(QStringLiteral("新风量："), fresh);
    form->addRow(QStringLiteral("风机温升(K)："), Edit_fanRise);

    auto* add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", this, false);
    auto* edit = namedButton(QStringLiteral("修改(&E)"), "Button_Edit", this, false);
    auto* del = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    connect(add, &QPushButton::clicked, this, &Form_system::addSystem);
    connect(edit, &QPushButton::clicked, this, &Form_system::editSystem);
    connect(del, &QPushButton::clicked, this, &Form_system::deleteSystem);
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {add, edit, del, quit, help}) buttons->addWidget(b);

    Label_unassigned = new QLabel(this);
    Label_unassigned->setObjectName(QStringLiteral("Label_unassigned"));
    Label_unassigned->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(ListBox_systems, 1);
    top->addLayout(form, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label_unassigned);
    layout->addLayout(buttons);
    resize(720, 420);
}

// Numbers are passed on as typed; nothing is checked or converted in the dialog.
qinglan::SystemTexts Form_system::texts() const {
    qinglan::SystemTexts t;
    t.name = text(Edit_name);
    t.type = static_cast<qinglan::SystemType>(ComboBox_type->currentIndex() + 1);
    t.rooms = text(Edit_rooms);
    t.floors = text(Edit_floors);
    t.mode = ComboBox_mode->currentIndex() == 1 ? qinglan::SupplyMode::DewPoint : qinglan::SupplyMode::DeltaT;
    t.deltaT = text(Edit_deltaT);
    t.leavingRH = text(Edit_leavingRH);
    t.minAirChanges = text(Edit_minACH);
    // One text field carries both choices: the word "rooms" for the first item, otherwise the
    // typed fraction, for example "0.15". showSystem takes it apart in the same way.
    t.freshAir = ComboBox_freshAir->currentIndex() == 0 ? "rooms" : text(Edit_fraction);
    t.fanRise = text(Edit_fanRise);
    return t;
}

// Remembers the selection by name and not by row, because rows may have shifted once the systems
// are read again. Without a selection an empty name is passed.
void Form_system::reload() {
    const int row = ListBox_systems->currentRow();
    fillList(row >= 0 && ListBox_systems->item(row) ? ListBox_systems->item(row)->data(Qt::UserRole).toString() : QString());
}

void Form_system::fillList(const QString& select) {
    // Clearing and refilling would otherwise send currentRowChanged while the list and systems_ do
    // not match yet.
    ListBox_systems->blockSignals(true);
    ListBox_systems->clear();
    systems_.clear();
    QString unassigned;
    try {
        if (project().isOpen()) {
            systems_ = qinglan::readAirSystems(project().paths.airSystems);
            // Joins the room numbers with "、", so rooms 1001 and 1003 give "1001、1003".
            for (int64_t room : qinglan::roomsInNoSystem(project()))
                unassigned += (unassigned.isEmpty() ? "" : "、") + QString::number(room);
        }
    } catch (const qinglan::StoreError& e) {
        // A read error is reported and the list is still built from what was obtained: no rows if
        // reading the systems failed, but the full list if only the search for unassigned rooms
        // did.
        reporter_.error(e.what());
    }
    int chosen = -1;
    for (size_t i = 0; i < systems_.size(); ++i) {
        const auto& s = systems_[i];
        const QString name = QString::fromStdString(s.name);
        // A system named K1 with 12 rooms is shown as K1, followed in brackets by its type name
        // and "12间".
        auto* item = new QListWidgetItem(QStringLiteral("%1（%2，%3间）")
                                             .arg(name, QString::fromStdString(qinglan::typeName(s.type)))
                                             .arg(s.roomList.size()));
        // The bare name is kept beside the shown text, which also contains type and room count, so
        // that reload can find the system again.
        item->setData(Qt::UserRole, name);
        ListBox_systems->addItem(item);
        // Should two systems share the name, the later one is selected.
        if (name == select) chosen = static_cast<int>(i);
    }
    ListBox_systems->blockSignals(false);
    Label_unassigned->setText(QStringLiteral("未属于任何系统的房间：") + (unassigned.isEmpty() ? QStringLiteral("无") : unassigned));
    // Signals are on again by now, so this selection calls showSystem and fills the boxes from the
    // stored data. With no match the boxes keep what they show.
    if (chosen >= 0) ListBox_systems->setCurrentRow(chosen);
}

void Form_system::showSystem(int row) {
    // The list reports row -1 when nothing is current; the boxes are then left alone.
    if (row < 0 || row >= static_cast<int>(systems_.size())) return;
    const auto t = qinglan::textsOf(systems_[static_cast<size_t>(row)]);
    Edit_name->setText(QString::fromStdString(t.name));
    ComboBox_type->setCurrentIndex(static_cast<int>(t.type) - 1);
    Edit_rooms->setText(QString::fromStdString(t.rooms));
    Edit_floors->setText(QString::fromStdString(t.floors));
    ComboBox_mode->setCurrentIndex(t.mode == qinglan::SupplyMode::DewPoint ? 1 : 0);
    Edit_deltaT->setText(QString::fromStdString(t.deltaT));
    Edit_leavingRH->setText(QString::fromStdString(t.leavingRH));
    Edit_minACH->setText(QString::fromStdString(t.minAirChanges));
    const bool own = t.freshAir == "rooms";
    // Changing the index also switches the fraction box on or off through the connection made in
    // the constructor.
    ComboBox_freshAir->setCurrentIndex(own ? 0 : 1);
    Edit_fraction->setText(own ? QString() : QString::fromStdString(t.freshAir));
    Edit_fanRise->setText(QString::fromStdString(t.fanRise));
}

// The list is refilled only on success, so after a refusal the typed texts stay for correction.
// The typed name, without outer blanks, is then looked up to select the new system.
void Form_system::addSystem() {
    if (whileLocked(qinglan::ProjectAccess::Write, reporter_, [&] { return qinglan::addSystem(project(), texts(), reporter_); }))
        fillList(Edit_name->text().trimmed());
}

std::optional<std::string> Form_system::chosenName(const char* toDo) {
    const int row = ListBox_systems->currentRow();
    if (row < 0 || row >= static_cast<int>(systems_.size())) {
        reporter_.error(std::string("请先在左边的列表中选择要") + toDo + "的系统！");
        return std::nullopt;
    }
    return systems_[static_cast<size_t>(row)].name;
}

void Form_system::editSystem() {
    const auto name = chosenName("修改");
    if (!name) return;
    // The name from the list tells which system to change, while texts() may hold a different one
    // from the name box. Keeping them apart is what allows renaming, and the new name is selected
    // afterwards.
    if (whileLocked(qinglan::ProjectAccess::Write, reporter_,
                    [&] { return qinglan::editSystem(project(), *name, texts(), reporter_); }))
        fillList(Edit_name->text().trimmed());
}

void Form_system::deleteSystem() {
    const auto name = chosenName("删除");
    // The question is asked only when a system is selected, and it comes before whileLocked, so
    // the project is not held while the user decides.
    if (!name || !reporter_.question("确实要删除系统“" + *name + "”吗?")) return;
    if (whileLocked(qinglan::ProjectAccess::Write, reporter_, [&] { return qinglan::deleteSystem(project(), *name, reporter_); }))
        fillList(QString());
}

}  // namespace gui
