// A stored field as the editing dialogs compare it with a typed old value:
// a number in its shortest general notation, text as stored, empty as "".
#pragma once

#include <string>

#include "store/table.h"

namespace qinglan {

std::string storedText(const RowView& row, size_t field);

}  // namespace qinglan
