/*
 * Maintains the room names filed under building types. A click on a type copies it into
 * Edit_building, and from then on that box, not the selected list row, says which type is listed,
 * checked, saved to or deleted from. Room names go the other way round: Edit_room is what gets
 * saved, while editing and deleting start from the row selected in List_room. Each listing reads
 * the file again, so changes appear only once they are stored and the matching list is refilled.
 */
#include "refdb/form_roomname.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "refdb/room_names/room_names.h"
#include "store/catalogue.h"

namespace gui {

namespace {

RegisterForm reg("Form_RoomName", [](QWidget* p) { return new Form_RoomName(p); });

// Looked up on each use, so the path follows the project context.
std::filesystem::path roomNameFile() { return AppContext::instance().project.data(qinglan::files::roomNames); }

// Clearing first makes a refill replace the old rows. It also drops the selection, after which
// selectedName() is empty until a row is chosen again.
void fill(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const auto& item : items) list->addItem(QString::fromStdString(item));
}


}  // namespace

Form_RoomName::Form_RoomName(QWidget* parent)
    : QinglanDialog({QStringLiteral("房间名称编辑"), QStringLiteral(" 编辑房间名称数据库，便于房间名称的输入"), 35, 65},
                    parent) {
    setModal(true);
    List_building = new QListWidget(this);
    List_building->setObjectName(QStringLiteral("List_building"));
    List_room = new QListWidget(this);
    List_room->setObjectName(QStringLiteral("List_room"));
    // These boxes start as children of the dialog; once their layout is part of the editor group,
    // Qt makes them children of that group.
    Edit_building = new QLineEdit(this);
    Edit_building->setObjectName(QStringLiteral("Edit_building"));
    Edit_room = new QLineEdit(this);
    Edit_room->setObjectName(QStringLiteral("Edit_room"));

    auto* types = new QGroupBox(QStringLiteral("建筑类型列表"), this);
    (new QVBoxLayout(types))->addWidget(List_building);
    auto* names = new QGroupBox(QStringLiteral("房间名称列表"), this);
    (new QVBoxLayout(names))->addWidget(List_room);
    auto* lists = new QHBoxLayout;
    lists->addWidget(types);
    lists->addWidget(names);

    auto* add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", this, false);
    auto* edit = namedButton(QStringLiteral("编辑(&E)"), "Button_Edit", this, false);
    auto* remove = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", this, false);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    for (auto* b : {add, edit, remove}) listButtons->addWidget(b);
    listButtons->addStretch();

    auto* editor = new QGroupBox(QStringLiteral("房间名称编辑"), this);
    auto* editorLayout = new QVBoxLayout(editor);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("建筑类型："), Edit_building);
    boxes->addRow(QStringLiteral("房间名称："), Edit_room);
    editorLayout->addLayout(boxes);
    auto* save = namedButton(QStringLiteral("确定(&O)"), "Button_OK", editor);
    auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", editor);
    auto* editorButtons = new QHBoxLayout;
    editorButtons->addStretch();
    editorButtons->addWidget(save);
    editorButtons->addWidget(cancel);
    editorLayout->addLayout(editorButtons);

    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(quit);
    bottom->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(listButtons);
    layout->addWidget(editor);
    layout->addLayout(bottom);

    connect(List_building, &QListWidget::itemClicked, this, &Form_RoomName::onBuildingChosen);
    // The signal carries the item, but onEdit() takes no argument and reads the selection itself,
    // so a double click and the Edit button follow one path.
    connect(List_room, &QListWidget::itemDoubleClicked, this, &Form_RoomName::onEdit);
    connect(add, &QPushButton::clicked, this, &Form_RoomName::onAdd);
    connect(edit, &QPushButton::clicked, this, &Form_RoomName::onEdit);
    connect(remove, &QPushButton::clicked, this, &Form_RoomName::onDelete);
    connect(save, &QPushButton::clicked, this, &Form_RoomName::onSave);
    // Cancel empties the room name only. The building type stays, because List_room still shows
    // the names of that type.
    connect(cancel, &QPushButton::clicked, Edit_room, &QLineEdit::clear);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
}

// Refills the types alone. List_room keeps its rows until a click on a type, a save or a deletion
// lists it again.
void Form_RoomName::reload() { listBuildingTypes(); }

void Form_RoomName::listBuildingTypes() { fill(List_building, qinglan::buildingTypes(roomNameFile())); }

// Reads the type from the box, so it also works for a type that was typed and has no selected row
// in List_building.
void Form_RoomName::listRoomNames() {
    fill(List_room, qinglan::roomNamesOf(roomNameFile(), Edit_building->text().toStdString()));
}

// Empty when no row is selected, even if the list still has a current item.
std::string Form_RoomName::selectedName() const {
    auto* item = List_room->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void Form_RoomName::onBuildingChosen(QListWidgetItem* item) {
    // The box must be set before listing, since listRoomNames() reads the type from it; in the
    // other order the rooms of the previous type would appear.
    Edit_building->setText(item->text());
    listRoomNames();
}

// Only empties the boxes for a new pair of texts; nothing reaches the file before onSave().
void Form_RoomName::onAdd() {
    Edit_building->clear();
    Edit_room->clear();
}

// The type and the selected name are checked first, with the reporter at hand for messages. If the
// check fails, Edit_room keeps its text.
void Form_RoomName::onEdit() {
    GuiReporter report(this);
    if (qinglan::checkRoomNameChoice(Edit_building->text().toStdString(), selectedName(), report))
        Edit_room->setText(QString::fromStdString(selectedName()));
}

void Form_RoomName::onSave() {
    GuiReporter report(this);
    // On failure the boxes and both lists stay as they are, so the typed texts can be corrected
    // and saved again.
    if (!qinglan::saveRoomName(roomNameFile(), Edit_building->text().toStdString(), Edit_room->text().toStdString(),
                               report))
        return;
    // The saved type may be a new one, so the types are listed as well. That loses the selection
    // in List_building, which does no harm to the next call because it goes by the box.
    listBuildingTypes();
    listRoomNames();
}

// Combines the type in the box with the name selected in the list. The rooms are listed again only
// if the deletion succeeded.
void Form_RoomName::onDelete() {
    GuiReporter report(this);
    if (qinglan::deleteRoomName(roomNameFile(), Edit_building->text().toStdString(), selectedName(), report))
        listRoomNames();
}

}  // namespace gui
