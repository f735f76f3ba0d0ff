// The program's one CJK font family, a Debian package's (fonts-noto-cjk) that
// draws every character the program writes: its proportional face for dialogs
// and pages, its monospaced face for the text reports, whose CJK glyphs and
// the signs Ⅰ–Ⅵ, ℃ and · are exactly two Latin columns wide.
#pragma once

#include <QFont>

namespace book {

inline constexpr const char* uiFamily = "Noto Sans CJK SC";
inline constexpr const char* reportFamily = "Noto Sans Mono CJK SC";

// The dialogs' font: the application's default with the family set.
QFont uiFont();
// The report face at `pixels`; the platform's fixed font where the family is missing.
QFont reportFont(int pixels);

}  // namespace book
