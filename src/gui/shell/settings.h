// The program's configuration values (organisation "Qinglan", application
// "qinglan"), read by the main window.
#pragma once

#include <QString>

namespace gui {

// The home page opened from the help menu, the status bar and the about box.
QString homePage();
// Asks the desktop shell to open the home page in the user's browser; the
// shell's own message is shown when it cannot.
void openHomePage();

}  // namespace gui
