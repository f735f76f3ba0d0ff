/*
 * Offers three radio buttons, two of them followed by a pair of boxes, and turns their state into
 * a ChartChoice. pairRow() lays out a span and records its widgets in a list; enableRanges()
 * switches those lists on and off as the radios change. The typed texts are passed on unparsed, so
 * checking them is left to whoever reads the choice.
 */
#include "widgets/chart_range_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

ChartRangeGroup::ChartRangeGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(70);
        return e;
    };
    auto radio = [this](const QString& text, const char* name) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    RadioButton_all = radio(QStringLiteral("全部"), "RadioButton_all");
    RadioButton_room = radio(QStringLiteral("房间"), "RadioButton_room");
    RadioButton_layer = radio(QStringLiteral("楼层"), "RadioButton_layer");
    // The radios share this group box as parent, which makes them exclusive: checking one unchecks
    // the others.
    RadioButton_all->setChecked(true);
    Edit_roomFrom = edit("Edit_roomFrom");
    Edit_roomTo = edit("Edit_roomTo");
    Edit_layerFrom = edit("Edit_layerFrom");
    Edit_layerTo = edit("Edit_layerTo");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioButton_all);
    layout->addLayout(pairRow(RadioButton_room, Edit_roomFrom, QStringLiteral("号  到："), Edit_roomTo,
                              QStringLiteral("号"), roomPair_));
    layout->addLayout(pairRow(RadioButton_layer, Edit_layerFrom, QStringLiteral("层  到："), Edit_layerTo,
                              QStringLiteral("层"), layerPair_));
    // A change of choice toggles two radios, so enableRanges() runs twice; it works from the
    // current state alone, so the repeat does no harm.
    for (auto* r : {RadioButton_all, RadioButton_room, RadioButton_layer})
        connect(r, &QRadioButton::toggled, this, &ChartRangeGroup::enableRanges);
    // The initial check came before the connections, so no signal has set the boxes yet. The pairs
    // must be filled by now, or the loops would find nothing to disable.
    enableRanges();
}

QHBoxLayout* ChartRangeGroup::pairRow(QRadioButton* choice, QLineEdit* from, const QString& middle, QLineEdit* to,
                                      const QString& unit, QList<QWidget*>& pair) {
    auto* row = new QHBoxLayout;
    // The labels go into the list with the boxes, so the whole phrase is greyed out with them; the
    // radio stays outside, or it could not be chosen again.
    pair = {new QLabel(QStringLiteral("从："), this), from, new QLabel(middle, this), to, new QLabel(unit, this)};
    row->addWidget(choice);
    for (auto* w : pair) row->addWidget(w);
    row->addStretch();
    return row;
}

void ChartRangeGroup::enableRanges() {
    for (auto* w : roomPair_) w->setEnabled(RadioButton_room->isChecked());
    for (auto* w : layerPair_) w->setEnabled(RadioButton_layer->isChecked());
}

qinglan::ChartChoice ChartRangeGroup::choice() const {
    qinglan::ChartChoice c;
    // Neither span chosen means all rooms. The four texts below are copied in every case,
    // including those of disabled boxes, so range decides which of them count.
    c.range = RadioButton_room->isChecked()    ? qinglan::ChartRange::Rooms
              : RadioButton_layer->isChecked() ? qinglan::ChartRange::Floors
                                               : qinglan::ChartRange::All;
    c.roomFrom = Edit_roomFrom->text().toStdString();
    c.roomTo = Edit_roomTo->text().toStdString();
    c.floorFrom = Edit_layerFrom->text().toStdString();
    c.floorTo = Edit_layerTo->text().toStdString();
    return c;
}

}  // namespace gui
