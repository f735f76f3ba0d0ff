/*
 * Lists the building materials and lets the user add, edit or delete one, switching between a list
 * mode and an editing mode. setEditing() enables one set of controls and disables the other, so
 * the selection can't move while values are being typed. editedRow_ tells onOK() whether a stored
 * row is being changed or a new one added. The list is read again from the materials file after
 * each successful change, so it shows what is stored.
 */
#include "refdb/form_k_material.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/button_row.h"
#include "app/button_row.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "params/number_box.h"
#include "refdb/materials/materials.h"
#include "store/catalogue.h"

namespace gui {

namespace {

// Registers a function that creates the form, so that no widget has to exist when this object is
// initialised at program start.
RegisterForm reg("Form_K_material", [](QWidget* p) { return new Form_K_material(p); });

// Asked of the context on each use instead of being kept, so the form holds no path that could go
// stale.
std::filesystem::path materialsFile() { return AppContext::instance().project.data(qinglan::files::materials); }

// Makes one edit of the values group; the number flag adds the numeric set-up, which the name box
// goes without.
QLineEdit* box(const char* name, QWidget* parent, bool number) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    if (number) makeNumberBox(b);
    b->setMinimumWidth(180);
    return b;
}

}  // namespace

Form_K_material::Form_K_material(QWidget* parent)
    : QinglanDialog({QStringLiteral("建筑材料热物理性能参数"), QStringLiteral(" 添加和编辑建筑材料热物理性能参数数据"), 35, 57},
                    parent) {
    setModal(true);
    List_material = new QListWidget(this);
    List_material->setObjectName(QStringLiteral("List_material"));
    List_material->setMinimumWidth(260);
    Button_Add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", this, false);
    Button_Edit = namedButton(QStringLiteral("编辑(&E)"), "Button_Edit", this, false);
    Button_Delete = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", this, false);
    auto* list = new QGroupBox(QStringLiteral("材料列表"), this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(List_material);
    auto* listButtons = new QHBoxLayout;
    for (auto* b : {Button_Add, Button_Edit, Button_Delete}) listButtons->addWidget(b);
    listLayout->addLayout(listButtons);

    auto* values = new QGroupBox(QStringLiteral("热物理参数"), this);
    Edit_Name = box("Edit_Name", values, false);
    Edit_Ruo = box("Edit_Ruo", values, true);
    Edit_K = box("Edit_K", values, true);
    Edit_C = box("Edit_C", values, true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("材料名称:"), Edit_Name);
    form->addRow(new QLabel(QStringLiteral("干密度(kg/m<sup>3</sup>)："), values), Edit_Ruo);
    form->addRow(QStringLiteral("导热系数(w/m.C)："), Edit_K);
    form->addRow(QStringLiteral("比热(kj/kg.C)："), Edit_C);
    Button_OK = namedButton(QStringLiteral("确定"), "Button_OK", values);
    Button_Cancel = namedButton(QStringLiteral("取消"), "Button_Cancel", values, false);
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addLayout(form);
    valuesLayout->addLayout(rightAlignedRow({Button_OK, Button_Cancel}));
    valuesLayout->addStretch();

    auto* quit = namedButton(QStringLiteral("退出(&X)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    auto* right = new QVBoxLayout;
    right->addWidget(values);
    right->addLayout(rightAlignedRow({quit, help}));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(right);

    connect(Button_Add, &QPushButton::clicked, this, &Form_K_material::onAdd);
    connect(Button_Edit, &QPushButton::clicked, this, &Form_K_material::onEdit);
    // Double-clicking makes the item current, so onEdit() can take the name from the list and
    // needs no argument.
    connect(List_material, &QListWidget::itemDoubleClicked, this, &Form_K_material::onEdit);
    connect(Button_Delete, &QPushButton::clicked, this, &Form_K_material::onDelete);
    connect(Button_OK, &QPushButton::clicked, this, &Form_K_material::onOK);
    // Cancel just leaves editing mode. The typed texts stay in the disabled boxes until the next
    // Add or Edit replaces them.
    connect(Button_Cancel, &QPushButton::clicked, this, [this] { setEditing(false); });
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    // Sets the first mode here, as the controls are created without regard to it.
    setEditing(false);
}

// Drops an unfinished edit before the names are read, so the form starts in list mode.
void Form_K_material::reload() {
    setEditing(false);
    listNames();
}

// Quit and Help are in neither set and stay usable in both modes.
void Form_K_material::setEditing(bool editing) {
    for (QWidget* w : {static_cast<QWidget*>(Edit_Name), static_cast<QWidget*>(Edit_Ruo), static_cast<QWidget*>(Edit_K),
                       static_cast<QWidget*>(Edit_C), static_cast<QWidget*>(Button_OK),
                       static_cast<QWidget*>(Button_Cancel)})
        w->setEnabled(editing);
    for (QWidget* w : {static_cast<QWidget*>(List_material), static_cast<QWidget*>(Button_Add),
                       static_cast<QWidget*>(Button_Edit), static_cast<QWidget*>(Button_Delete)})
        w->setEnabled(!editing);
    // Leaving editing mode forgets the row, so a later Add can't overwrite it. Entering the mode
    // does not touch it; onEdit() sets it itself.
    if (!editing) editedRow_.reset();
}

// Clearing also drops the selection, so selectedName() is empty until the user picks an item
// again.
void Form_K_material::listNames() {
    List_material->clear();
    for (const auto& name : qinglan::materialNames(materialsFile())) List_material->addItem(QString::fromStdString(name));
}

std::string Form_K_material::selectedName() const {
    auto* item = List_material->currentItem();
    // In Qt an item can be current without being selected, for example after keyboard focus moves
    // in. Checking both avoids acting on a material that isn't highlighted.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// editedRow_ is already empty, because Add is enabled only in list mode; onOK() then saves without
// a row id.
void Form_K_material::onAdd() {
    for (auto* b : {Edit_Name, Edit_Ruo, Edit_K, Edit_C}) b->clear();
    setEditing(true);
    // Must follow setEditing(true), since a disabled widget does not accept focus.
    Edit_Name->setFocus();
}

void Form_K_material::onEdit() {
    GuiReporter report(this);
    auto loaded = qinglan::loadMaterial(materialsFile(), selectedName(), report);
    // Without a loaded material the form stays in list mode and the boxes keep their texts.
    if (!loaded) return;
    Edit_Name->setText(QString::fromStdString(loaded->texts.Name));
    Edit_Ruo->setText(QString::fromStdString(loaded->texts.Ruo));
    Edit_K->setText(QString::fromStdString(loaded->texts.K));
    Edit_C->setText(QString::fromStdString(loaded->texts.C));
    setEditing(true);
    // The row id is kept rather than the name, because the user may change the name before
    // pressing OK.
    editedRow_ = loaded->rowid;
}

void Form_K_material::onDelete() {
    GuiReporter report(this);
    // With nothing selected the name passed is empty. The list is read again only when the
    // deletion succeeds.
    if (qinglan::deleteMaterial(materialsFile(), selectedName(), report)) listNames();
}

void Form_K_material::onOK() {
    GuiReporter report(this);
    // Filled by position, and the four values are all strings, so the compiler would not notice
    // two of them swapped.
    const qinglan::MaterialTexts typed{Edit_Name->text().toStdString(), Edit_Ruo->text().toStdString(),
                                       Edit_K->text().toStdString(), Edit_C->text().toStdString()};
    // On failure the form stays in editing mode with texts and row id intact, so the user can
    // correct the input. The row id is needed here, which is why setEditing(false) comes after the
    // save.
    if (!qinglan::saveMaterial(materialsFile(), typed, editedRow_, report)) return;
    listNames();
    setEditing(false);
}

}  // namespace gui
