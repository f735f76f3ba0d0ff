// Push buttons carry their control names, so tests and the help find them.
#pragma once

#include <QPushButton>
#include <QString>

namespace gui {

// A button with its caption and control name. With `enterPresses` false, Enter
// in one of the dialog's boxes never presses it.
QPushButton* namedButton(const QString& caption, const char* name, QWidget* parent, bool enterPresses = true);

}  // namespace gui
