/*
 * Edits the default inputs of a project as a set of named texts. Each field has one key, such as
 * "WallK", under which its widget is kept in numbers_, lists_ or shades_ and its text is loaded
 * and saved, so a key must be spelled alike wherever it occurs. reload() fills the library lists
 * first and lays the stored texts over them. Choosing a window or a U-value then copies related
 * data from the library into other fields, and onOk() gathers everything through typed() and saves
 * it under the project lock.
 */
#include "params/form_defvalue.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "app/project_lock_scope.h"
#include "app/qt_glue.h"
#include "base/numbers.h"
#include "params/number_box.h"
#include "refdb/library/envelope_library.h"

namespace gui {

namespace {

RegisterForm reg("Form_defValue", [](QWidget* p) { return new Form_defValue(p); });

using qinglan::LibraryKind;


// Goes back to the current project's library at each call, so a lookup is not tied to the project
// that was open when the form was built.
qinglan::LibraryTable projectLibrary() {
    return qinglan::projectLibrary(AppContext::instance().project.paths.prg);
}

const QString uValueHint = QStringLiteral("单位：w/(m2.C)");

}  // namespace

// The texts given here are the starting values, which stay in the number boxes and fixed lists
// until reload() finds stored ones.
Form_defValue::Form_defValue(QWidget* parent)
    : QinglanDialog({QStringLiteral("默认值设置"), QStringLiteral(" 各传热面有关参数的默认值设置"), 17, 17}, parent) {
    setModal(true);
    auto* envelope = new QGroupBox(QStringLiteral("围护结构参数设置"), this);
    auto* walls = new QFormLayout;
    // Fields marked true take free text and get their entries from the library in reload(), hence
    // the empty start. Fields marked false offer a fixed set of choices and start on one of them.
    addList(walls, QStringLiteral("外墙传热系数:"), "WallK", QString(), true);
    addList(walls, QStringLiteral("外墙类型:"), "WallType", QStringLiteral("Ⅰ"), false);
    addList(walls, QStringLiteral("内墙传热系数:"), "InnerWallK", QString(), true);
    addList(walls, QStringLiteral("屋面传热系数:"), "RoofK", QString(), true);
    addList(walls, QStringLiteral("屋面类型:"), "RoofType", QStringLiteral("Ⅰ"), false);
    addList(walls, QStringLiteral("外窗规格:"), "WindowSpec", QString(), true);
    addNumber(walls, QStringLiteral("外窗高度(m)："), "WindowHeight", QStringLiteral("0.80"));
    addNumber(walls, QStringLiteral("外窗宽度(m)："), "WindowWidth", QStringLiteral("0.80"));
    addNumber(walls, QStringLiteral("玻璃厚度(mm)："), "GlassThickness", QStringLiteral("3"));
    addList(walls, QStringLiteral("窗户类型："), "WindowType", QStringLiteral("单层钢窗"), false);
    auto* shades = new QHBoxLayout;
    shades->addWidget(addShadeGroup(QStringLiteral("窗内遮阳"), "InnerShade", qinglan::innerShadeOptions(), 0));
    shades->addWidget(addShadeGroup(QStringLiteral("窗外遮阳"), "OuterShade", qinglan::outerShadeOptions(), 0));
    auto* envelopeLayout = new QVBoxLayout(envelope);
    envelopeLayout->addLayout(walls);
    envelopeLayout->addLayout(shades);
    envelopeLayout->addStretch();

    auto* room = new QGroupBox(QStringLiteral("室内设计和热源参数设置"), this);
    auto* sources = new QFormLayout(room);
    addNumber(sources, QStringLiteral("室内设计温度(C)："), "DesignTemp", QStringLiteral("18"));
    addNumber(sources, QStringLiteral("室内相对湿度(%)："), "DesignRH", QStringLiteral("65"));
    addNumber(sources, QStringLiteral("新风标准(m³/人.h):"), "FreshAirRate", QStringLiteral("30"));
    addNumber(sources, QStringLiteral("室内人数(人/m²):"), "PeopleDensity", QStringLiteral("1"));
    addNumber(sources, QStringLiteral("上班时间(进入房间):"), "PeopleIn", QStringLiteral("8"));
    addNumber(sources, QStringLiteral("下班时间(离开房间)："), "PeopleOut", QStringLiteral("17"));
    addNumber(sources, QStringLiteral("群集系数："), "ClusterFactor", QStringLiteral("0.8"));
    addList(sources, QStringLiteral("人员劳动强度:"), "Labour", QStringLiteral("轻劳动"), false);
    addNumber(sources, QStringLiteral("灯具总功率(w/m²):"), "LightPower", QStringLiteral("4"));
    addNumber(sources, QStringLiteral("开灯时间："), "LightOn", QStringLiteral("8"));
    addNumber(sources, QStringLiteral("关灯时间："), "LightOff", QStringLiteral("17"));
    addList(sources, QStringLiteral("灯具类型："), "LampType", QStringLiteral("明装荧光灯"), false);
    addList(sources, QStringLiteral("设备类型:"), "EquipType", QStringLiteral("电热设备"), false);
    addNumber(sources, QStringLiteral("开机时间:"), "EquipOn", QStringLiteral("8"));
    addNumber(sources, QStringLiteral("关机时间:"), "EquipOff", QStringLiteral("17"));
    // labelForField() finds a label through its widget, so this must come after the rows are
    // added. at() throws on a key that addList() has not stored, which exposes a misspelling as
    // soon as the form is built.
    for (const char* field : {"WallK", "InnerWallK", "RoofK"})
        if (auto* label = walls->labelForField(lists_.at(field))) label->setToolTip(uValueHint);

    auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", this);
    auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {ok, cancel, help}) buttons->addWidget(b);
    buttons->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(envelope);
    groups->addWidget(room);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    // currentTextChanged also fires for typed text and for changes made by code, so the functions
    // that fill this list must block its signals. The two U-value lists use activated, which comes
    // only from a choice by the user, and need no such care for their own handlers.
    connect(lists_.at("WindowSpec"), &QComboBox::currentTextChanged, this, &Form_defValue::onWindowSpecChanged);
    connect(lists_.at("WallK"), &QComboBox::activated, this, [this] { fillTypeFromK("WallK", "WallType"); });
    connect(lists_.at("RoofK"), &QComboBox::activated, this, [this] { fillTypeFromK("RoofK", "RoofType"); });
    connect(ok, &QPushButton::clicked, this, &Form_defValue::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
}

// numbers_ is passed along so that the helper can enter the new box under its field key; the
// lookups by key elsewhere rely on that entry.
QLineEdit* Form_defValue::addNumber(QFormLayout* form, const QString& label, const char* field,
                                    const QString& initial) {
    return addFieldNumberRow(this, form, label, field, initial, numbers_);
}

// Builds one of two kinds of list. With freeText it is an editable box whose entries come later;
// otherwise its entries are the fixed choices for the field, added at once.
QComboBox* Form_defValue::addList(QFormLayout* form, const QString& label, const char* field, const QString& initial,
                                  bool freeText) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("ComboBox_") + QLatin1String(field));
    list->setEditable(freeText);
    if (freeText) {
        list->setInsertPolicy(QComboBox::NoInsert);
        // WindowSpec holds names, so it is left out of the number handling. The key is turned into
        // a std::string because comparing two char pointers would compare addresses. lineEdit() is
        // null until the list has been made editable.
        if (std::string(field) != "WindowSpec") makeNumberBox(list->lineEdit());
    } else {
        for (const auto& choice : qinglan::defaultChoices(field)) list->addItem(q(choice));
        list->setMinimumContentsLength(6);
        // Makes the width follow the minimum of six characters and not the longest entry, so one
        // long choice cannot widen the whole column.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    // Must come after the entries are added: a list that is not editable can only select a text it
    // already holds, and would otherwise stay on its first entry.
    list->setCurrentText(initial);
    form->addRow(label, list);
    lists_[field] = list;
    return list;
}

// Makes one radio button per option. Object names count from 1 while ids count from 0: the first
// inner shade is RadioButton_InnerShade_1 with id 0.
QGroupBox* Form_defValue::addShadeGroup(const QString& title, const char* field,
                                        const std::vector<qinglan::ShadeOption>& options, int initial) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        auto* button = new QRadioButton(q(options[i].caption), group);
        button->setObjectName(QStringLiteral("RadioButton_%1_%2").arg(QLatin1String(field)).arg(i + 1));
        button->setChecked(i == initial);
        // The id is the index into the options, which showTexts() and typed() both rely on. Left
        // to itself, QButtonGroup would hand out negative ids, and typed() would read those as
        // nothing chosen.
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    shades_[field] = buttons;
    return group;
}

// The order matters, because filling the lists blanks their texts. When nothing is stored, the
// library lists stay blank and the other fields keep what they show.
void Form_defValue::reload() {
    fillLibraryLists();
    if (auto stored = qinglan::loadDefaultTexts(AppContext::instance().project.paths.def)) showTexts(*stored);
}

// Reads the library once for all four lists. Windows are listed by name, walls and roofs by
// U-value.
void Form_defValue::fillLibraryLists() {
    auto library = projectLibrary();
    struct Source {
        const char* field;
        std::vector<std::string> items;
    };
    for (const auto& [field, items] : {
             Source{"WindowSpec", qinglan::libraryNames(library, LibraryKind::Window)},
             Source{"WallK", qinglan::libraryKValues(library, LibraryKind::ExternalWall)},
             Source{"InnerWallK", qinglan::libraryKValues(library, LibraryKind::InternalWall)},
             Source{"RoofK", qinglan::libraryKValues(library, LibraryKind::Roof)},
         }) {
        QComboBox* list = lists_.at(field);
        // Without this, the first window added would become current and onWindowSpecChanged()
        // would put its size and glass thickness into the number boxes.
        QSignalBlocker quiet(list);
        list->clear();
        for (const auto& item : items) list->addItem(q(item));
        // Undoes the automatic choice of the first entry, so a field with no stored value is blank
        // and does not show a material nobody picked.
        list->setCurrentText(QString());
    }
}

// Each text goes to the widget with the same key, and a key found in neither map is passed over.
// The two shade keys must be present, since at() throws when one is missing.
void Form_defValue::showTexts(const qinglan::DefaultTexts& texts) {
    for (const auto& [field, value] : texts) {
        if (auto n = numbers_.find(field); n != numbers_.end()) n->second->setText(q(value));
        if (auto l = lists_.find(field); l != lists_.end()) {
            // Keeps a stored window name from calling up the library data, which would overwrite a
            // stored width, height or glass thickness that the user had changed by hand.
            QSignalBlocker quiet(l->second);
            l->second->setCurrentText(q(value));
        }
    }
    // A stored text that matches no button leaves the group as it was.
    for (const auto& [field, options] : {std::pair{"InnerShade", &qinglan::innerShadeOptions()},
                                         std::pair{"OuterShade", &qinglan::outerShadeOptions()}})
        for (size_t i = 0; i < options->size(); ++i)
            if ((*options)[i].stored == texts.at(field)) shades_.at(field)->button(static_cast<int>(i))->setChecked(true);
}

// Runs at each change of the text, so while a name is being typed most calls find no window and
// leave the other fields alone. A match replaces all four dependent fields, including values
// entered by hand.
void Form_defValue::onWindowSpecChanged(const QString& name) {
    auto window = qinglan::findLibraryWindow(projectLibrary(), name.toStdString());
    if (!window) return;
    numbers_.at("WindowWidth")->setText(q(qinglan::formatGeneral(window->widthMetres())));
    numbers_.at("WindowHeight")->setText(q(qinglan::formatGeneral(window->heightMetres())));
    numbers_.at("GlassThickness")->setText(q(qinglan::formatGeneral(window->glassThickness)));
    lists_.at("WindowType")->setCurrentText(q(window->type));
}

// A key other than "RoofK" is treated as an external wall, so another surface needs its own case
// here. When the library has no type for the value, the type list keeps its choice.
void Form_defValue::fillTypeFromK(const char* kField, const char* typeField) {
    auto kind = std::string(kField) == "RoofK" ? LibraryKind::Roof : LibraryKind::ExternalWall;
    auto type = qinglan::libraryTypeOfK(projectLibrary(), kind, lists_.at(kField)->currentText().toStdString());
    if (type) lists_.at(typeField)->setCurrentText(q(*type));
}

// The counterpart of showTexts(): the three maps give every field of the form under the key it was
// loaded by.
qinglan::DefaultTexts Form_defValue::typed() const {
    qinglan::DefaultTexts texts;
    for (const auto& [field, box] : numbers_) texts[field] = box->text().toStdString();
    for (const auto& [field, list] : lists_) texts[field] = list->currentText().toStdString();
    for (const auto& [field, options] : {std::pair{"InnerShade", &qinglan::innerShadeOptions()},
                                         std::pair{"OuterShade", &qinglan::outerShadeOptions()}}) {
        // checkedId() is -1 when no button is down, and the field is then stored as an empty text.
        // With the second button down it is 1, and options[1].stored is saved; the caption on
        // screen is not what is kept.
        int checked = shades_.at(field)->checkedId();
        texts[field] = checked >= 0 ? (*options)[static_cast<size_t>(checked)].stored : std::string();
    }
    return texts;
}

void Form_defValue::onOk() {
    GuiReporter report(this);
    // typed() is called inside the locked function, so the widgets are read once the lock is held.
    // A failed save leaves the dialog open with its entries.
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report, [&] {
            return qinglan::saveDefaultTexts(AppContext::instance().project.paths.def, typed(), report);
        }))
        leave(QDialog::Accepted);
}

}  // namespace gui
