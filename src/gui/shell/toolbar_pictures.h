// The pictures of the main window's toolbar buttons, drawn by the program.
#pragma once

#include <QIcon>
#include <QString>

namespace gui {

// The picture of the button with this caption; a null icon for an unknown one.
QIcon toolPicture(const QString& caption);

}  // namespace gui
