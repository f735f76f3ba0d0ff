// Changing chosen fields of every row of one kind over the building, a range
// of rooms or a range of floors: overwrite mode writes the new value, replace
// mode only where the stored value reads as the old value.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "surfaces/editing/change_kinds.h"
#include "surfaces/editing/room_range.h"

namespace qinglan {

// A ticked field: the AC_Face field, its new value and, in replace mode, its old value.
struct TickedField {
    std::string field;
    std::string newValue;
    std::string oldValue;
};

struct ChangeRequest {
    RangeTexts range;
    bool replace = false;
    std::vector<TickedField> ticked;  // fields of the kind, in any order
};

struct ChangeOutcome {
    bool done = false;    // false: stopped, the user has been told why
    size_t selected = 0;  // rows of the kind in the range
    size_t changed = 0;   // rows of them with a field written
};

inline constexpr const char* emptyOrNegativeMessage = "输入数据不能为负数或空数！";

// Every new value is checked first: an empty or non-positive number where the
// panel wants a positive one, a text outside the field's list. A window whose
// type or size changes gets its U-value and joint length anew unless its
// specification names a window of the project library (`library`). One transaction.
ChangeOutcome changeSurfaces(const std::filesystem::path& facec, const std::filesystem::path& library,
                             const ChangeKind& kind, const ChangeRequest& request, Reporter& report);

}  // namespace qinglan
