// A row of buttons at the right edge of a dialog, as its Quit and Help stand.
#pragma once

#include <initializer_list>

#include <QHBoxLayout>
#include <QWidget>

namespace gui {

QHBoxLayout* rightAlignedRow(std::initializer_list<QWidget*> widgets);

}  // namespace gui
