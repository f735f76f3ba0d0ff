/*
 * Lets a leading stretch take the spare width, pushing the widgets right.
 */
#include "app/button_row.h"

namespace gui {

QHBoxLayout* rightAlignedRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* w : widgets) row->addWidget(w);
    return row;
}

}  // namespace gui
