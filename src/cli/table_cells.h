// The cells of the tab-separated tables qtz prints.
#pragma once

#include <string>
#include <string_view>

namespace qtz {

// A stored text as one cell: a tab, newline or carriage return in it is
// written as \t, \n or \r, so that each row stays one line of cells.
std::string tableCell(std::string_view text);

}  // namespace qtz
