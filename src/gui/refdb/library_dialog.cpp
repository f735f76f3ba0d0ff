/*
 * Runs the editor for one kind of envelope library row, with the names of that kind on the left
 * and the boxes of one row on the right. setEditing switches between browsing and editing by
 * enabling one group and disabling the other. Add and Edit enter editing and set editedRowid_,
 * which onSave hands to the core with the typed texts; a successful save, Cancel and reload return
 * to browsing. Names and rows come from the table of the current project's data directory. Windows
 * have five more boxes than the other kinds, for which those pointers stay null.
 */
#include "refdb/library_dialog.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/button_row.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "app/qt_glue.h"
#include "params/default_values.h"
#include "params/number_box.h"

namespace gui {

namespace {

// Windows have a help page of U-values; walls, roofs and internal walls the calculator.
constexpr int windowValuesHelp = 63;


QStringList choices(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << q(item);
    return list;
}

}  // namespace

LibraryDialog::LibraryDialog(const LibraryDialogInfo& info, QWidget* parent)
    : QinglanDialog(info.dialog, parent), kind_(info.kind) {
    setModal(true);
    auto* groups = new QHBoxLayout;
    groups->addWidget(buildBrowse(info.dialog.caption), 1);
    groups->addLayout(buildParameters(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buildQuitAndHelp());
    // setEditing dereferences browse_ and parameters_, so it has to follow the two build calls
    // above.
    setEditing(false);
}

// The names of the kind, with the buttons that add, edit and delete a row.
QGroupBox* LibraryDialog::buildBrowse(const QString& caption) {
    // The list and its three buttons are children of this group, so disabling the group in
    // setEditing blocks them together.
    browse_ = new QGroupBox(caption, this);
    List_Lib = new QListWidget(browse_);
    List_Lib->setObjectName(QStringLiteral("List_Lib"));
    auto* add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", browse_, false);
    auto* edit = namedButton(QStringLiteral("编辑(&E)"), "Button_Edit", browse_, false);
    auto* remove = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", browse_, false);
    auto* layout = new QVBoxLayout(browse_);
    layout->addWidget(List_Lib);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {add, edit, remove}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &LibraryDialog::onAdd);
    connect(edit, &QPushButton::clicked, this, &LibraryDialog::onEdit);
    connect(List_Lib, &QListWidget::itemDoubleClicked, this, &LibraryDialog::onEdit);
    connect(remove, &QPushButton::clicked, this, &LibraryDialog::onDelete);
    return browse_;
}

// The boxes of one row with OK and Cancel, above the button that finds a U-value.
QVBoxLayout* LibraryDialog::buildParameters() {
    parameters_ = new QGroupBox(QStringLiteral("参数设置"), this);
    auto* form = new QFormLayout;
    Edit_Name = addBox(form, q(qinglan::kindNoun(kind_)) + QStringLiteral("名称:"), "Edit_Name", false);
    ComboBox_Type = new QComboBox(parameters_);
    ComboBox_Type->setObjectName(QStringLiteral("ComboBox_Type"));
    // Both branches fill ComboBox_Type and add to the form, and the window branch also writes to
    // Edit_Name, so those two must exist before this point.
    if (isWindow())
        addWindowBoxes(form);
    else
        addWallBoxes(form);
    form->addRow(QStringLiteral("类型："), ComboBox_Type);
    // The parent is the dialog, not parameters_, so the lookup stays usable while browsing, when
    // the parameter group is disabled.
    Button_Lookup = namedButton(isWindow() ? QStringLiteral("查询传热系数") : QStringLiteral("计算传热系数"),
                                "Button_Lookup", this, false);
    auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", parameters_, false);
    auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", parameters_, false);
    auto* layout = new QVBoxLayout(parameters_);
    layout->addLayout(form);
    auto* okCancel = new QHBoxLayout;
    okCancel->addWidget(ok);
    okCancel->addWidget(cancel);
    layout->addLayout(okCancel);
    layout->addStretch();
    connect(ok, &QPushButton::clicked, this, &LibraryDialog::onSave);
    connect(cancel, &QPushButton::clicked, this, &LibraryDialog::onCancel);
    connect(Button_Lookup, &QPushButton::clicked, this, &LibraryDialog::onLookup);
    auto* right = new QVBoxLayout;
    right->addWidget(parameters_);
    right->addWidget(Button_Lookup);
    return right;
}

void LibraryDialog::addWindowBoxes(QFormLayout* form) {
    Edit_Name->setText(QStringLiteral("单木1200X1300"));
    Edit_Width = addBox(form, QStringLiteral("宽度(mm):"), "Edit_Width", true);
    Edit_Height = addBox(form, QStringLiteral("高度(mm)："), "Edit_Height", true);
    Edit_Area = addBox(form, QStringLiteral("面积(m²)："), "Edit_Area", true);
    Edit_K = addBox(form, QStringLiteral("传热系数："), "Edit_K", true);
    Edit_Length = addBox(form, QStringLiteral("缝隙长度(m):"), "Edit_Length", true);
    Edit_Hou_glass = addBox(form, QStringLiteral("玻璃厚度(mm):"), "Edit_Hou_glass", true);
    // A construction outside the eight may be typed; its window keeps the typed name.
    ComboBox_Type->setEditable(true);
    ComboBox_Type->addItems(choices(qinglan::windowConstructions()));
    ComboBox_Type->setCurrentText(QStringLiteral("双层钢窗"));
    // Entering the area box triggers the calculation in eventFilter, which sees the box's events
    // through this call.
    Edit_Area->installEventFilter(this);
}

void LibraryDialog::addWallBoxes(QFormLayout* form) {
    Edit_K = addBox(form, QStringLiteral("传热系数:"), "Edit_K", true);
    ComboBox_Type->addItems(choices(qinglan::defaultChoices("WallType")));
    // The combo box is not editable here, so setCurrentText selects a matching item and changes
    // nothing if there is none.
    ComboBox_Type->setCurrentText(QStringLiteral("Ⅱ"));
}

QHBoxLayout* LibraryDialog::buildQuitAndHelp() {
    auto* quit = namedButton(QStringLiteral("退出(&X)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    return rightAlignedRow({quit, help});
}

// The box becomes a child of parameters_, which must already exist; it is thereby enabled and
// disabled with the group.
QLineEdit* LibraryDialog::addBox(QFormLayout* form, const QString& label, const char* name, bool number) {
    auto* box = new QLineEdit(parameters_);
    box->setObjectName(QLatin1String(name));
    if (number) makeNumberBox(box);
    form->addRow(label, box);
    return box;
}

// Looked up at each use instead of being stored, so it follows the data directory the project has
// at that moment.
qinglan::LibraryTable LibraryDialog::table() const {
    return qinglan::sharedLibrary(AppContext::instance().project.dataDir);
}

void LibraryDialog::reload() {
    // The calculator is another dialog; until it exists its button cannot work.
    Button_Lookup->setEnabled(isWindow() || formExists(QStringLiteral("Form_wall_K")));
    // An edit left by Quit is not resumed: its row may have changed meanwhile.
    setEditing(false);
    listNames();
}

// Clearing the list also drops the selection, so after a refresh the user has to pick a name again
// before Edit or Delete has one to work on.
void LibraryDialog::listNames() {
    List_Lib->clear();
    for (const auto& name : qinglan::libraryNames(table(), kind_)) List_Lib->addItem(q(name));
}

void LibraryDialog::setEditing(bool editing) {
    // Labels and boxes of the parameter group follow it; the list cannot change under an edit.
    parameters_->setEnabled(editing);
    browse_->setEnabled(!editing);
}

bool LibraryDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the user entering the box fills it, not the window becoming active again.
    auto entered = [&] {
        // The cast is valid because the condition below tests for FocusIn before it calls
        // entered(); keep that order.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    // A computed area replaces whatever the box held. When windowAreaText gives no value the text
    // stays, so an area typed by hand survives.
    if (watched == Edit_Area && event->type() == QEvent::FocusIn && entered())
        if (auto area = qinglan::windowAreaText(text(Edit_Width), text(Edit_Height))) Edit_Area->setText(q(*area));
    return QinglanDialog::eventFilter(watched, event);
}

void LibraryDialog::showEntry(const qinglan::LibraryEntryTexts& t) {
    Edit_Name->setText(q(t.Name));
    Edit_K->setText(q(t.K));
    ComboBox_Type->setCurrentText(q(t.Type));
    // For the other kinds the remaining boxes were not created, and writing to them would
    // dereference null.
    if (!isWindow()) return;
    Edit_Width->setText(q(t.Width));
    Edit_Height->setText(q(t.Height));
    Edit_Area->setText(q(t.Area));
    Edit_Length->setText(q(t.Length));
    Edit_Hou_glass->setText(q(t.Hou_glass));
}

// The values are matched to LibraryEntryTexts by position, so this order has to follow the order
// of its members.
qinglan::LibraryEntryTexts LibraryDialog::typed() const {
    return {text(Edit_Name),   text(Edit_K),      ComboBox_Type->currentText().toStdString(),
            text(Edit_Width),  text(Edit_Height), text(Edit_Area),
            text(Edit_Length), text(Edit_Hou_glass)};
}

// The null test skips the window boxes for other kinds. The type and the glass thickness are not
// in the list and keep what they last showed.
void LibraryDialog::onAdd() {
    for (auto* box : {Edit_Name, Edit_K, Edit_Width, Edit_Height, Edit_Area, Edit_Length})
        if (box) box->clear();
    // Forgets the rowid of an earlier Edit, so that the save is not directed at that row.
    editedRowid_ = 0;
    setEditing(true);
    // Qt ignores setFocus on a disabled widget, so the group has to be enabled first.
    Edit_Name->setFocus();
}

// An item can be current without being selected, so both are tested; without a selection an empty
// name goes to the core. If the load gives nothing, the boxes, editedRowid_ and the browsing state
// are left as they were.
void LibraryDialog::onEdit() {
    auto* item = List_Lib->currentItem();
    std::string selected = item && item->isSelected() ? item->text().toStdString() : std::string();
    GuiReporter report(this);
    auto loaded = qinglan::loadLibraryEntry(table(), kind_, selected, report);
    if (!loaded) return;
    showEntry(loaded->texts);
    editedRowid_ = loaded->rowid;
    setEditing(true);
}

void LibraryDialog::onDelete() {
    auto* item = List_Lib->currentItem();
    std::string selected = item && item->isSelected() ? item->text().toStdString() : std::string();
    GuiReporter report(this);
    bool chosen = !selected.empty();
    qinglan::deleteLibraryEntry(table(), kind_, selected, report);
    // The list is read again whenever a name was chosen, whatever came of the deletion, so it
    // shows what the table now holds.
    if (chosen) listNames();
}

// When the save does not go through, the dialog stays in editing with the typed texts intact, so
// the user can correct them and try again. The rowid travels beside the texts because the name box
// may have been changed since Edit.
void LibraryDialog::onSave() {
    GuiReporter report(this);
    if (!qinglan::saveLibraryEntry(table(), kind_, typed(), editedRowid_, report)) return;
    listNames();
    setEditing(false);
}

// Nothing is written, and the boxes keep the abandoned texts until Add clears them or Edit loads a
// row.
void LibraryDialog::onCancel() { setEditing(false); }

void LibraryDialog::onLookup() {
    if (isWindow()) {
        AppContext::instance().showHelp(windowValuesHelp);
        return;
    }
    // exec blocks until the calculator closes. If the form is absent or not a dialog the cast
    // gives null and the call is skipped. No result is copied into Edit_K here.
    if (auto* calculator = qobject_cast<QDialog*>(formInstance(QStringLiteral("Form_wall_K")))) calculator->exec();
    // The calculator wrote the idle text when it closed; this dialog is still open.
    AppContext::instance().setStatus(info().status);
}

}  // namespace gui
