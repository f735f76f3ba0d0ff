/*
 * Builds the range, mode and button controls that the editing dialogs are put together from, and
 * hands back what was typed as text without parsing it. A radio button drives the state around it:
 * its toggled signal relabels the dialog, enables a line's boxes or goes out as a mode change. The
 * initial choice is made before that signal is connected, so the starting state has to be applied
 * by hand. Widgets belong to their Qt parent; the button row is a loose layout that its caller
 * must place.
 */
#include "surfaces/editing/editing_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/button_row.h"
#include "app/named_button.h"
#include "app/qinglan_dialog.h"
#include "params/number_box.h"

namespace gui {

RoomsOrFloors addRoomsOrFloors(QGridLayout* grid, int boxesRow, const QString& rooms, const QString& floors,
                               QWidget* parent, const std::function<void(bool rooms)>& relabel) {
    RoomsOrFloors c{new QRadioButton(rooms, parent), new QRadioButton(floors, parent), numberBox("Edit_from", parent),
                    numberBox("Edit_to", parent)};
    c.RadioButton_room->setObjectName(QStringLiteral("RadioButton_room"));
    c.RadioButton_layer->setObjectName(QStringLiteral("RadioButton_layer"));
    c.RadioButton_room->setChecked(true);
    grid->addWidget(c.RadioButton_room, 0, 0, 1, 2);
    grid->addWidget(c.RadioButton_layer, 0, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("从："), parent), boxesRow, 0);
    grid->addWidget(c.Edit_from, boxesRow, 1);
    grid->addWidget(new QLabel(QStringLiteral("到："), parent), boxesRow, 2);
    grid->addWidget(c.Edit_to, boxesRow, 3);
    // One connection covers both directions, since the two buttons share a parent and exclude each
    // other: choosing floors unchecks the room button and gives relabel(false). The direct call
    // below runs before the caller has its result, so relabel may use labels made earlier but not
    // the returned struct.
    QObject::connect(c.RadioButton_room, &QRadioButton::toggled, parent, relabel);
    relabel(true);
    return c;
}

RangeGroup::RangeGroup(bool withRooms, QWidget* parent) : QGroupBox(QStringLiteral("修改范围"), parent) {
    auto* grid = new QGridLayout(this);
    RadioButton_all = new QRadioButton(QStringLiteral("全部"), this);
    RadioButton_all->setObjectName(QStringLiteral("RadioButton_all"));
    RadioButton_all->setChecked(true);
    grid->addWidget(RadioButton_all, 0, 0);
    // Without rooms, grid row 1 stays empty and rooms_ keeps its null choice, which follow() and
    // texts() take as the sign that the line is absent.
    if (withRooms) rooms_ = addLine(grid, 1, QStringLiteral("房间"), QStringLiteral("号"), "room");
    floors_ = addLine(grid, 2, QStringLiteral("楼层"), QStringLiteral("层"), "layer");
    follow();
}

RangeGroup::Line RangeGroup::addLine(QGridLayout* grid, int row, const QString& caption, const QString& unit,
                                     const char* name) {
    Line line;
    line.choice = new QRadioButton(caption, this);
    line.choice->setObjectName(QStringLiteral("RadioButton_%1").arg(QLatin1String(name)));
    // The Latin-1 temporary lives to the end of the statement, so its pointer is valid during the
    // numberBox call; "room" gives the name Edit_room_from.
    line.from = numberBox(QStringLiteral("Edit_%1_from").arg(QLatin1String(name)).toLatin1().constData(), this);
    line.to = numberBox(QStringLiteral("Edit_%1_to").arg(QLatin1String(name)).toLatin1().constData(), this);
    line.labels = {new QLabel(QStringLiteral("从："), this), new QLabel(unit + QStringLiteral("  到："), this),
                   new QLabel(unit, this)};
    grid->addWidget(line.choice, row, 0);
    grid->addWidget(line.labels[0], row, 1);
    grid->addWidget(line.from, row, 2);
    grid->addWidget(line.labels[1], row, 3);
    grid->addWidget(line.to, row, 4);
    grid->addWidget(line.labels[2], row, 5);
    connect(line.choice, &QRadioButton::toggled, this, &RangeGroup::follow);
    return line;
}

// Recomputes both lines from their buttons instead of using the signal's argument. Moving from
// rooms to floors calls it twice, once per button, with the same end state.
void RangeGroup::follow() {
    for (const Line* line : {&rooms_, &floors_}) {
        if (!line->choice) continue;
        const bool on = line->choice->isChecked();
        line->from->setEnabled(on);
        line->to->setEnabled(on);
        for (auto* label : line->labels) label->setEnabled(on);
    }
}

qinglan::RangeTexts RangeGroup::texts() const {
    auto typed = [](const Line& line, qinglan::RangeMode mode) {
        return qinglan::RangeTexts{mode, line.from->text().toStdString(), line.to->text().toStdString()};
    };
    if (rooms_.choice && rooms_.choice->isChecked()) return typed(rooms_, qinglan::RangeMode::Rooms);
    if (floors_.choice->isChecked()) return typed(floors_, qinglan::RangeMode::Floors);
    // Neither line is chosen, so text left in the disabled boxes is not passed on.
    return {};
}

ModeChoice::ModeChoice(QWidget* parent) : QWidget(parent) {
    RadioButton_replace = new QRadioButton(QStringLiteral("替代"), this);
    RadioButton_replace->setObjectName(QStringLiteral("RadioButton_replace"));
    RadioButton_overwrite = new QRadioButton(QStringLiteral("覆盖"), this);
    RadioButton_overwrite->setObjectName(QStringLiteral("RadioButton_overwrite"));
    RadioButton_overwrite->setChecked(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(RadioButton_replace);
    row->addWidget(RadioButton_overwrite);
    row->addStretch();
    // Watching one of two exclusive buttons gives one signal per switch: true for replace, false
    // for overwrite. The default set above sends nothing, so the owner must apply it itself.
    connect(RadioButton_replace, &QRadioButton::toggled, this, &ModeChoice::changed);
}

QBoxLayout* okCancelHelp(QinglanDialog* dialog, const std::function<void()>& onOk) {
    auto* ok = namedButton(QStringLiteral("确定(&O)"), "Button_OK", dialog);
    ok->setDefault(true);
    auto* cancel = namedButton(QStringLiteral("取消(&C)"), "Button_Cancel", dialog, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", dialog, false);
    QObject::connect(ok, &QPushButton::clicked, dialog, onOk);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->leave(); });
    QObject::connect(help, &QPushButton::clicked, dialog, &QinglanDialog::openHelp);
    return rightAlignedRow({ok, cancel, help});
}

// Call it once and last: it installs the dialog's top layout, and `grid` must come without a
// parent because addLayout takes it over.
void layOutAboveButtons(QinglanDialog* dialog, QGridLayout* grid, const std::function<void()>& onOk) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(grid);
    layout->addLayout(okCancelHelp(dialog, onOk));
}

}  // namespace gui
