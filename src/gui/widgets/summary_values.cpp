/*
 * Lays out caption, value and unit labels in one grid and keeps the value labels in values_, in
 * reading order. That order is the only link between the entries given here and the texts given
 * later to setValues().
 */
#include "widgets/summary_values.h"

#include <algorithm>

#include <QGridLayout>

namespace gui {

SummaryValues::SummaryValues(const std::vector<std::vector<SummaryValue>>& lines, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int widest = 0;
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        int column = 0;
        for (const auto& entry : lines[line]) {
            auto* value = new QLabel(this);
            value->setObjectName(QLatin1String(entry.name));
            value->setMinimumWidth(60);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // A number stands against its unit, which keeps a space before it.
            if (!entry.unit.isEmpty()) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            values_.push_back(value);
            grid->addWidget(new QLabel(entry.caption, this), line, column);
            // Without a unit the value spans the unit's column too, so the columns after it still
            // line up with the other lines.
            grid->addWidget(value, line, column + 1, 1, entry.unit.isEmpty() ? 2 : 1);
            if (!entry.unit.isEmpty()) grid->addWidget(new QLabel(QLatin1Char(' ') + entry.unit, this), line, column + 2);
            // The first entry takes columns 0 to 2 with a gap at 3, the second starts at 4.
            column += 4;  // the fourth column keeps the entries of a line apart
            grid->setColumnMinimumWidth(column - 1, 24);
        }
        widest = std::max(widest, column);
    }
    // The first column past the longest line takes all spare width, which keeps the entries
    // together at the left: with two entries at most, that is column 8.
    grid->setColumnStretch(widest, 1);
}

void SummaryValues::setValues(const std::vector<std::string>& texts) {
    // Stops at the shorter of the two lists: surplus texts are ignored, and labels without a text
    // keep what they showed.
    for (size_t i = 0; i < values_.size() && i < texts.size(); ++i) values_[i]->setText(QString::fromStdString(texts[i]));
}

void SummaryValues::clear() {
    for (auto* value : values_) value->clear();
}

}  // namespace gui
