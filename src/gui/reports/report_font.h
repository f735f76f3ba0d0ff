// The fixed-pitch font in which the reports are shown, printed and set in the book.
#pragma once

#include <QFont>

namespace gui {

// The first installed of a short list of monospaced CJK fonts, otherwise the
// platform's fixed font, at `pixels`.
QFont reportFont(int pixels);

}  // namespace gui
