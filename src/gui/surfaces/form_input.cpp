/*
 * Drives the dialog in which a project's rooms and their surfaces are entered, changed and
 * deleted. What was last shown is kept beside what the boxes hold now: shownBoxes_ and boxesRoom_
 * for the room, shownPanel_ and edited_ for the open panel. settleTyped has the two compared
 * before another room is shown, the dialog is left or a copy or delete dialog opens. Values the
 * program itself puts in the boxes are recorded as shown by the take methods, so that they do not
 * count as typed. Reading and storing are left to functions of the qinglan namespace, and each
 * write made here runs inside whileLocked.
 */
#include "surfaces/form_input.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "app/project_lock_scope.h"
#include "app/qt_glue.h"
#include "params/number_box.h"
#include "store/catalogue.h"
#include "surfaces/input/panel_input.h"

namespace gui {

namespace {

RegisterForm reg("Form_Input", [](QWidget* p) { return new Form_Input(p); });


const qinglan::ProjectContext& project() { return AppContext::instance().project; }

// Focus that moves to a message box or another window is not a leaving of the box.
bool leftByTheUser(QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    // The save question raised by goToRoom itself takes the focus from the number box; answering
    // that event would call onNumberLeft again from within its own call.
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// False means only that no dialog of that name was found; how the dialog was closed is not told.
bool execForm(const QString& name) {
    auto* form = qobject_cast<QDialog*>(formInstance(name));
    if (!form) return false;
    form->exec();
    return true;
}

}  // namespace

Form_Input::Form_Input(QWidget* parent)
    : QinglanDialog({QStringLiteral("房间传热面数据输入"), QStringLiteral(" 开始房间传热面数据输入"), 18, 18}, parent),
      reporter_(this) {
    setModal(true);
    // Creates the boxes that buildRoomSide lays out, so it must come first.
    buildRoomGroup(this);
    auto* top = new QHBoxLayout;
    top->addLayout(buildRoomSide());
    top->addWidget(buildRoomList());
    top->addWidget(buildSurfaceList());
    auto* bottom = new QHBoxLayout;
    // buildKindButtons also creates Panels, so it has to run before Panels is added on the next
    // line.
    bottom->addWidget(buildKindButtons(), 0, Qt::AlignTop);
    bottom->addWidget(Panels, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addLayout(buildCalculateQuitHelp());
    connect(Edit_RoomNo, &QLineEdit::returnPressed, this, &Form_Input::onNumberLeft);
    Edit_RoomNo->installEventFilter(this);
}

// The room's number and name above its basic parameters, in reading order.
QVBoxLayout* Form_Input::buildRoomSide() {
    auto* identity = new QGridLayout;
    identity->addWidget(new QLabel(QStringLiteral("房间编号:"), this), 0, 0);
    identity->addWidget(Edit_RoomNo, 0, 1);
    auto* add = namedButton(QStringLiteral("增加(&A)"), "Button_Add", this, false);
    identity->addWidget(add, 0, 2);
    identity->addWidget(new QLabel(QStringLiteral("房间名称:"), this), 1, 0);
    identity->addWidget(ComboBox_RoomName, 1, 1);
    auto* editName = namedButton(QStringLiteral("编辑(&E)"), "Button_RoomName", this, false);
    identity->addWidget(editName, 1, 2);

    auto* room = new QGroupBox(QStringLiteral("房间基本参数"), this);
    auto* roomGrid = new QGridLayout(room);
    Label_length = new QLabel(QStringLiteral("长度(进深)(m):"), room);
    Label_width = new QLabel(QStringLiteral("宽度(面宽)(m):"), room);
    const std::pair<QWidget*, QWidget*> roomRows[] = {
        {Label_length, Edit_length},
        {Label_width, Edit_width},
        {new QLabel(QStringLiteral("高度(m):"), room), Edit_height},
        {new QLabel(QStringLiteral("设计温度(C):"), room), Edit_temperature},
        {new QLabel(QStringLiteral("相对湿度(%)："), room), Edit_humidity},
        {new QLabel(QStringLiteral("新风标准(m³/人.h):"), room), Edit_fresh},
        {CheckBox_area, Edit_area}};
    int r = 0;
    for (const auto& [label, box] : roomRows) {
        roomGrid->addWidget(label, r, 0);
        roomGrid->addWidget(box, r++, 1);
    }
    auto* saveRoom = namedButton(QStringLiteral("保存"), "Button_SaveRoom", room, false);
    auto* cancelRoom = namedButton(QStringLiteral("取消"), "Button_CancelRoom", room, false);
    auto* roomButtons = new QHBoxLayout;
    roomButtons->addWidget(saveRoom);
    roomButtons->addWidget(cancelRoom);
    // After the seven rows 0 to 6, r is 7, so the buttons take the row below, across both columns.
    roomGrid->addLayout(roomButtons, r, 0, 1, 2);

    connect(add, &QPushButton::clicked, this, &Form_Input::onAdd);
    connect(editName, &QPushButton::clicked, this, [] { execForm(QStringLiteral("Form_RoomName")); });
    connect(saveRoom, &QPushButton::clicked, this, &Form_Input::onSaveRoom);
    connect(cancelRoom, &QPushButton::clicked, this, &Form_Input::onClearRoom);
    connect(CheckBox_area, &QCheckBox::toggled, this, &Form_Input::onAreaMode);
    QWidget* chain[] = {Edit_RoomNo, add,          ComboBox_RoomName, editName,      Edit_length, Edit_width,
                        Edit_height, Edit_temperature, Edit_humidity, Edit_fresh, CheckBox_area, Edit_area,
                        saveRoom,    cancelRoom};
    for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

    auto* side = new QVBoxLayout;
    side->addLayout(identity);
    side->addWidget(room);
    side->addStretch();
    return side;
}

// The rooms of the project; copy and delete open their own dialogs.
QGroupBox* Form_Input::buildRoomList() {
    auto* rooms = new QGroupBox(QStringLiteral("房间列表"), this);
    auto* layout = new QVBoxLayout(rooms);
    List_room = new QListWidget(rooms);
    List_room->setObjectName(QStringLiteral("List_room"));
    List_room->setToolTip(QStringLiteral("双击房间号，调出该房间数据"));
    layout->addWidget(List_room);
    auto* copy = namedButton(QStringLiteral("复制(&C)"), "Button_Copy", rooms, false);
    auto* del = namedButton(QStringLiteral("删除(&D)"), "Button_Del", rooms, false);
    copy->setEnabled(formExists(QStringLiteral("Form_CP")));
    del->setEnabled(formExists(QStringLiteral("Form_Del")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(del);
    layout->addLayout(buttons);
    connect(List_room, &QListWidget::itemClicked, this, &Form_Input::onRoomChosen);
    connect(List_room, &QListWidget::itemActivated, this, &Form_Input::onRoomChosen);
    connect(copy, &QPushButton::clicked, this, [this] { afterEditingDialog(QStringLiteral("Form_CP")); });
    connect(del, &QPushButton::clicked, this, [this] { afterEditingDialog(QStringLiteral("Form_Del")); });
    return rooms;
}

// The surfaces of the room shown, each editable or deletable.
QGroupBox* Form_Input::buildSurfaceList() {
    auto* faces = new QGroupBox(QStringLiteral("房间传热面列表"), this);
    auto* layout = new QVBoxLayout(faces);
    List_face = new QListWidget(faces);
    List_face->setObjectName(QStringLiteral("List_face"));
    List_face->setToolTip(QStringLiteral("双击传热面，对该传热面进行修改。"));
    layout->addWidget(List_face);
    auto* editFace = namedButton(QStringLiteral("编辑(&E)"), "Button_EditFace", faces, false);
    editFace->setToolTip(QStringLiteral("选中房间传热面列表中的传热面，对其进行修改。"));
    auto* delFace = namedButton(QStringLiteral("删除(&K)"), "Button_DelFace", faces, false);
    delFace->setToolTip(QStringLiteral("删除选中的传热面"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editFace);
    buttons->addWidget(delFace);
    layout->addLayout(buttons);
    connect(List_face, &QListWidget::itemDoubleClicked, this, &Form_Input::onEditEntry);
    connect(editFace, &QPushButton::clicked, this, &Form_Input::onEditEntry);
    connect(delFace, &QPushButton::clicked, this, &Form_Input::onDeleteEntry);
    return faces;
}

// One button per surface kind, each opening its panel in the stack beside them.
QGroupBox* Form_Input::buildKindButtons() {
    auto* kinds = new QGroupBox(QStringLiteral("传热面类型"), this);
    auto* grid = new QGridLayout(kinds);
    Panels = new QStackedWidget(this);
    Panels->setObjectName(QStringLiteral("Panels"));
    // Page 0 is a blank widget and stands for no panel open: openPanel's cast to KindPanel gives
    // null for it, and closePanel goes back to it. It must stay the first page.
    Panels->addWidget(new QWidget(Panels));
    int k = 0;
    for (const auto& layout : qinglan::kindPanels()) {
        auto* button = namedButton(q(layout.button), "", kinds, false);
        button->setObjectName(QStringLiteral("Button_Kind_%1").arg(layout.faceNo));
        // Two columns: the fourth button, k = 3, goes to row 1, column 1.
        grid->addWidget(button, k / 2, k % 2);
        ++k;
        kindButtons_[layout.faceNo] = button;
        // A copy for the lambda, which runs long after this loop's variable is gone.
        const int64_t faceNo = layout.faceNo;
        connect(button, &QPushButton::clicked, this, [this, faceNo] { onKindButton(faceNo); });
        auto* panel = new KindPanel(layout, Panels);
        Panels->addWidget(panel);
        panels_[faceNo] = panel;
        connect(panel, &KindPanel::saveRequested, this, &Form_Input::onPanelSave);
        connect(panel, &KindPanel::directionChanged, this, &Form_Input::onDirectionChanged);
        connect(panel, &KindPanel::windowNameChanged, this, &Form_Input::onWindowNameChanged);
    }
    return kinds;
}

QHBoxLayout* Form_Input::buildCalculateQuitHelp() {
    auto* calculate = namedButton(QStringLiteral("计算(&T)"), "Button_Calculate", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    calculate->setEnabled(formExists(QStringLiteral("Form_calculation")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {calculate, quit, help}) buttons->addWidget(b);
    connect(calculate, &QPushButton::clicked, this, [] { execForm(QStringLiteral("Form_calculation")); });
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    return buttons;
}

void Form_Input::buildRoomGroup(QWidget* parent) {
    Edit_RoomNo = numberBox("Edit_RoomNo", parent);
    // By the rule in the tooltip, 1000 is floor 1 with room 000, and 12003 is floor 12 with room
    // 003.
    Edit_RoomNo->setText(QStringLiteral("1000"));
    Edit_RoomNo->setToolTip(QStringLiteral("四位以上数表示，后三位是房间序号，三位以前表示楼层号。"));
    ComboBox_RoomName = new QComboBox(parent);
    ComboBox_RoomName->setObjectName(QStringLiteral("ComboBox_RoomName"));
    ComboBox_RoomName->setEditable(true);
    ComboBox_RoomName->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_RoomName->setMinimumContentsLength(10);
    Edit_length = numberBox("Edit_length", parent);
    Edit_width = numberBox("Edit_width", parent);
    Edit_height = numberBox("Edit_height", parent);
    Edit_temperature = numberBox("Edit_temperature", parent);
    Edit_humidity = numberBox("Edit_humidity", parent);
    Edit_fresh = numberBox("Edit_fresh", parent);
    CheckBox_area = new QCheckBox(q(std::string(qinglan::areaCaption)), parent);
    CheckBox_area->setObjectName(QStringLiteral("CheckBox_area"));
    Edit_area = numberBox("Edit_area", parent);
    Edit_area->setEnabled(false);
}

KindPanel* Form_Input::openPanel() const { return qobject_cast<KindPanel*>(Panels->currentWidget()); }

qinglan::RoomTexts Form_Input::roomTexts() const {
    // The values go in by position, so their order must follow the members of RoomTexts.
    return {s(ComboBox_RoomName->currentText()), s(Edit_length->text()),      s(Edit_width->text()),
            s(Edit_height->text()),              s(Edit_temperature->text()), s(Edit_humidity->text()),
            s(Edit_fresh->text()),               s(Edit_area->text()),        CheckBox_area->isChecked()};
}

void Form_Input::setRoomTexts(const qinglan::RoomTexts& boxes) {
    ComboBox_RoomName->setEditText(q(boxes.name));
    Edit_length->setText(q(boxes.length));
    Edit_width->setText(q(boxes.width));
    Edit_height->setText(q(boxes.height));
    Edit_temperature->setText(q(boxes.temperature));
    Edit_humidity->setText(q(boxes.humidity));
    Edit_fresh->setText(q(boxes.freshAir));
    Edit_area->setText(q(boxes.area));
    CheckBox_area->setChecked(boxes.areaMode);
    // setChecked sends toggled only when the tick changes; the direct call puts the boxes right
    // when it does not.
    onAreaMode(boxes.areaMode);
}

void Form_Input::reload() {
    qinglan::BusyScope busy(reporter_, "正在装入传热面数据，请稍候...");
    closePanel();
    // Empties shownRoom_, which must happen before the rooms are listed, so that none is selected,
    // and before takeRoomAsShown, which then goes by the number box.
    clearSurfaceList();
    listRooms();
    const auto& ctx = project();
    const QString name = ComboBox_RoomName->currentText();
    ComboBox_RoomName->clear();
    for (const auto& n : qinglan::roomNameChoices(ctx.paths.sys, ctx.data(qinglan::files::roomNames)))
        ComboBox_RoomName->addItem(q(n));
    // Filling an empty combo box selects its first entry and overwrites the text, so the name is
    // put back last.
    ComboBox_RoomName->setEditText(name);
    takeRoomAsShown();
}

void Form_Input::resetForProject() { warnedWithoutRoomRow_.clear(); }

qinglan::TypedInput Form_Input::typedInput() const {
    qinglan::TypedInput input;
    // Not the number box: when a change of room is being settled, that already holds the room to
    // go to, while the typed work belongs to boxesRoom_.
    input.room = s(boxesRoom_);
    input.shownRoom = shownBoxes_;
    input.typedRoom = roomTexts();
    if (KindPanel* panel = openPanel()) {
        input.panel = &panel->layout();
        input.shownPanel = shownPanel_;
        input.typedPanel = panel->texts();
        input.edited = edited_;
    }
    return input;
}

// 保存 writes the typed work, 不保存 puts back what was shown, 取消 stays.
bool Form_Input::settleTyped() {
    const auto input = typedInput();
    const auto answer = qinglan::askToSaveTypedInput(input, reporter_);
    // No answer means there was nothing to ask about, and the caller may go on.
    if (!answer) return true;
    switch (*answer) {
        case qinglan::SaveChoice::Cancel: return false;
        case qinglan::SaveChoice::Discard:
            // The number box is left alone, since it may hold the room the caller is about to
            // show.
            setRoomTexts(shownBoxes_);
            closePanel();
            return true;
        case qinglan::SaveChoice::Save: break;
    }
    // When the lock or the save does not succeed, boxes and panel stay as typed and the caller
    // must not move on.
    if (!whileLocked(qinglan::ProjectAccess::SaveShown, reporter_,
                     [&] { return qinglan::saveTypedInput(project().paths, input, reporter_); }))
        return false;
    closePanel();
    takeRoomAsShown();
    listRooms();
    return true;
}

bool Form_Input::mayLeave() { return settleTyped(); }

void Form_Input::takeRoomAsShown() {
    // With no room listed the number box names the room: with 1000 in it and nothing shown,
    // boxesRoom_ becomes 1000.
    boxesRoom_ = shownRoom_.isEmpty() ? Edit_RoomNo->text() : shownRoom_;
    shownBoxes_ = roomTexts();
}

void Form_Input::takePanelAsShown() {
    if (KindPanel* panel = openPanel()) shownPanel_ = panel->texts();
}

// What the panel proposed on its own (a wall width, a library window's sizes) counts as shown.
void Form_Input::takeProposed(const qinglan::PanelTexts& before, const qinglan::PanelTexts& after) {
    // Only fields the program changed are copied. If the user typed a height and the library then
    // changes Width from 1.2 to 1.5, Width counts as shown and the height still as typed.
    for (const auto& [field, text] : after.boxes)
        if (before.get(field) != text) shownPanel_.set(field, text);
}

void Form_Input::clearSurfaceList() {
    shownRoom_.clear();
    lines_.clear();
    List_face->clear();
    edited_.reset();
}

void Form_Input::listRooms() {
    QSignalBlocker block(List_room);
    List_room->clear();
    for (const auto& room : qinglan::roomList(project().paths.facec)) {
        auto* item = new QListWidgetItem(q(qinglan::roomListText(room)), List_room);
        // The visible text is formatted, so the bare number is kept with the item for selectRoom
        // and onRoomChosen.
        item->setData(Qt::UserRole, QString::number(room.number));
    }
    selectRoom(shownRoom_);
}

// Numbers are compared as text, so they must be in the form QString::number writes: 2003 matches,
// 02003 does not. With an empty or unlisted number nothing stays selected.
void Form_Input::selectRoom(const QString& number) {
    QSignalBlocker block(List_room);
    List_room->clearSelection();
    for (int i = 0; i < List_room->count(); ++i)
        if (List_room->item(i)->data(Qt::UserRole).toString() == number) List_room->setCurrentRow(i);
}

void Form_Input::showLines(const std::vector<qinglan::SurfaceLine>& lines) {
    // Row i of List_face is lines_[i]; editing and deleting find the row id that way, so the two
    // must change together.
    lines_ = lines;
    List_face->clear();
    for (const auto& line : lines_) List_face->addItem(q(line.text));
}

// Loads the room whose number stands in the number box, without asking about typed work; goToRoom
// does that first.
void Form_Input::showRoom() {
    rememberShownProject();
    auto shown = qinglan::showRoom(project().paths, s(Edit_RoomNo->text()), roomTexts(), reporter_);
    // Nothing on screen has changed yet, so a number that cannot be shown leaves the old room, its
    // list and an open panel in place.
    if (!shown) return;
    closePanel();
    shownRoom_ = q(shown->number);
    Edit_RoomNo->setText(shownRoom_);
    setRoomTexts(shown->boxes);
    showLines(shown->lines);
    selectRoom(shownRoom_);
    takeRoomAsShown();
}

void Form_Input::goToRoom() {
    if (!settleTyped()) {
        // The number box already held the new room; boxesRoom_ is the one whose values still stand
        // in the boxes, known even when no room is listed.
        Edit_RoomNo->setText(boxesRoom_);
        return;
    }
    showRoom();
}

// Also called by name at the start of the program for --room, so a rename breaks that without a
// build error.
void Form_Input::showRoomNumber(const QString& number) {
    Edit_RoomNo->setText(number);
    goToRoom();
}

// Reached by Enter and by leaving the box, so one entry may bring it twice. A number that is not
// to be shown gives way to the room on screen.
void Form_Input::onNumberLeft() {
    if (qinglan::leavingShowsRoom(s(Edit_RoomNo->text()), s(shownRoom_)))
        goToRoom();
    else
        Edit_RoomNo->setText(shownRoom_);
}

bool Form_Input::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit_RoomNo && leftByTheUser(event)) onNumberLeft();
    // The event is passed on, as the edit box needs it too to finish its own focus change.
    return QinglanDialog::eventFilter(watched, event);
}

void Form_Input::onAdd() {
    // Counts on from the number in the box, not from the room shown; if typed work is then not
    // settled, goToRoom puts the old number back.
    auto next = qinglan::nextRoomNumber(s(Edit_RoomNo->text()), reporter_);
    if (!next) return;
    Edit_RoomNo->setText(q(*next));
    goToRoom();
}

void Form_Input::onSaveRoom() {
    std::optional<int64_t> saved;
    if (!whileLocked(qinglan::ProjectAccess::SaveShown, reporter_, [&] {
            // The assigned value is also the result given to whileLocked, so after success `saved`
            // holds a number and can be read below.
            return saved = qinglan::saveRoom(project().paths.facec, s(Edit_RoomNo->text()), roomTexts(), reporter_);
        }))
        return;
    listRooms();
    selectRoom(QString::number(*saved));
    takeRoomAsShown();
}

// The room's inputs emptied on purpose are what the room group now shows.
void Form_Input::onClearRoom() {
    auto boxes = roomTexts();
    qinglan::clearRoomInputs(boxes);
    setRoomTexts(boxes);
    takeRoomAsShown();
}

void Form_Input::onAreaMode(bool ticked) {
    // Disabled boxes keep their text, so unticking brings length and width back as they were.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_length, Edit_width, Label_length, Label_width})
        w->setEnabled(!ticked);
    Edit_area->setEnabled(ticked);
}

void Form_Input::onRoomChosen(QListWidgetItem* item) {
    if (!item) return;
    Edit_RoomNo->setText(item->data(Qt::UserRole).toString());
    goToRoom();
}

// Neither asks nor saves; typed work has to be settled before the call where it matters. Clearing
// edited_ makes the next save add a surface instead of changing the one edited before. The panel
// keeps its texts, and openKindPanel hands them to prefillPanel.
void Form_Input::closePanel() {
    Panels->setCurrentIndex(0);
    edited_.reset();
}

void Form_Input::openKindPanel(int64_t faceNo, bool forEdit) {
    KindPanel* panel = panels_.at(faceNo);
    auto context = qinglan::readPanelContext(project().paths, roomTexts());
    panel->setLibraryChoices(qinglan::libraryChoices(panel->layout(), context.library));
    Panels->setCurrentWidget(panel);
    if (!forEdit) {
        edited_.reset();
        auto texts = panel->texts();
        qinglan::prefillPanel(panel->layout(), context, texts, reporter_);
        panel->setTexts(texts);
    }
    // For an edit the panel still holds its old texts here; onEditEntry fills it and takes it
    // again.
    takePanelAsShown();
    panel->focusFirstInput();
}

void Form_Input::onKindButton(int64_t faceNo) { openKindPanel(faceNo, false); }

void Form_Input::onEditEntry() {
    const int i = List_face->currentRow();
    if (i < 0 || List_face->selectedItems().isEmpty()) return;
    // The row is read from the file again; if it is gone, or its kind has no panel, nothing opens.
    const auto row = qinglan::surfaceRow(project().paths.facec, lines_[static_cast<size_t>(i)].rowid);
    if (!row) return;
    const qinglan::PanelLayout* layout = qinglan::panelOf(row->integer("FaceNo"));
    if (!layout) return;
    openKindPanel(layout->faceNo, true);
    panels_.at(layout->faceNo)->setTexts(qinglan::panelFromRow(*layout, *row));
    takePanelAsShown();
    // Set last, once the panel is open and filled, so that saving changes this row.
    edited_ = row->rowid;
}

// The line's own row tells the room to list again, whatever the dialog showed before.
void Form_Input::onDeleteEntry() {
    const int i = List_face->currentRow();
    if (i < 0 || List_face->selectedItems().isEmpty()) return;
    const auto& paths = project().paths;
    std::optional<int64_t> roomNo;
    if (!whileLocked(qinglan::ProjectAccess::SaveShown, reporter_, [&] {
            return roomNo = qinglan::deleteSurface(paths.facec, lines_[static_cast<size_t>(i)].rowid);
        }))
        return;
    auto shown = qinglan::listRoomAgain(paths.facec, *roomNo, roomTexts());
    setRoomTexts(shown.boxes);
    showLines(shown.lines);
    // A panel left open no longer refers to a row, which may be the one just deleted.
    edited_.reset();
    listRooms();
}

void Form_Input::onPanelSave() {
    KindPanel* panel = openPanel();
    if (!panel) return;
    const auto& paths = project().paths;
    const int64_t faceNo = panel->layout().faceNo;
    std::optional<int64_t> rowid;
    // An empty edited_ asks for a new row, a set one for a change of that row.
    if (!whileLocked(qinglan::ProjectAccess::SaveShown, reporter_, [&] {
            return rowid = qinglan::savePanel(paths, s(Edit_RoomNo->text()), panel->layout(), panel->texts(), edited_,
                                              reporter_);
        }))
        return;
    auto row = qinglan::surfaceRow(paths.facec, *rowid);
    const int64_t roomNo = row->integer("RoomNo");
    // With no room shown, the first surface saved makes its own room the one shown, so that
    // listRooms selects it and takeRoomAsShown goes by it.
    if (shownRoom_.isEmpty()) shownRoom_ = QString::number(roomNo);
    // edited_ is asked before showRoom, which closes the panel and clears it.
    if (qinglan::saveShowsRoomAgain(faceNo, edited_.has_value())) {
        // The room group's typed boxes stay typed across the new listing.
        const auto typedRoom = roomTexts();
        // Compared before showRoom replaces shownBoxes_. Putting the typed texts back afterwards
        // leaves shownBoxes_ with the stored ones, so they still count as unsaved.
        const bool roomTyped = typedRoom != shownBoxes_;
        showRoom();
        if (roomTyped) setRoomTexts(typedRoom);
    } else if (!edited_) {
        lines_.push_back({*rowid, faceNo, qinglan::surfaceLineText(*row)});
        List_face->addItem(q(lines_.back().text));
    }
    closePanel();
    listRooms();
    // The warning comes after the panel is closed and the lists are right, because a message box
    // runs its own event loop.
    qinglan::warnWithoutRoomRow(paths.facec, roomNo, warnedWithoutRoomRow_, reporter_);
    kindButtons_.at(faceNo)->setFocus(Qt::OtherFocusReason);
}

void Form_Input::onDirectionChanged(const QString& direction) {
    KindPanel* panel = openPanel();
    if (!panel) return;
    auto context = qinglan::readPanelContext(project().paths, roomTexts());
    if (auto width = qinglan::wallWidth(context, s(direction))) {
        qinglan::PanelTexts texts;
        // `texts` carries the tick besides the one box, and without this copy setTexts would be
        // given the default tick.
        texts.areaTicked = panel->texts().areaTicked;
        qinglan::KindTexts<qinglan::WallInput>(texts).set(&qinglan::WallInput::width, *width);
        panel->setTexts(texts);
        shownPanel_.set("Width", *width);
    }
}

void Form_Input::onWindowNameChanged(const QString& name) {
    KindPanel* panel = openPanel();
    if (!panel) return;
    const auto before = panel->texts();
    auto texts = before;
    // False for a name that gives no library window, as may happen while one is being typed; the
    // panel then stays untouched.
    if (qinglan::takeLibraryWindow(qinglan::projectLibrary(project().paths.prg), s(name), texts)) {
        panel->setTexts(texts);
        takeProposed(before, texts);
    }
}

// The copy and delete dialogs change the table: the list is cleared and the room
// list rebuilt. The room shown before is shown again with its surfaces as they now
// are when it is still listed: its boxes beside an empty list would read as lost surfaces.
void Form_Input::afterEditingDialog(const QString& form) {
    if (!settleTyped()) return;
    const QString shownBefore = shownRoom_;
    if (!execForm(form)) return;
    closePanel();
    clearSurfaceList();
    listRooms();
    for (int i = 0; i < List_room->count(); ++i)
        if (!shownBefore.isEmpty() && List_room->item(i)->data(Qt::UserRole).toString() == shownBefore) {
            // showRoom goes by the number box. A room that was deleted is not found by this loop,
            // so no surfaces are listed for it.
            Edit_RoomNo->setText(shownBefore);
            showRoom();
            return;
        }
}

// Esc closes the open panel without saving; with none open it leaves the dialog.
void Form_Input::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && openPanel()) {
        // Read before closePanel, after which openPanel gives null.
        const int64_t faceNo = openPanel()->layout().faceNo;
        closePanel();
        kindButtons_.at(faceNo)->setFocus(Qt::OtherFocusReason);
        // The key stops here; passed on, it would leave the dialog as well.
        return;
    }
    QinglanDialog::keyPressEvent(event);
}

}  // namespace gui
