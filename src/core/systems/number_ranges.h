// Ranges of room or floor numbers as a user types them: "1001-1010,1012".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qinglan {

struct NumberRange {
    int64_t from = 0, to = 0;
    bool contains(int64_t n) const { return from <= n && n <= to; }
};

// Comma-separated items "A" or "A-B" with A ≤ B, blanks around them ignored;
// an empty text is no range. `what` names the box in the message.
Expected<std::vector<NumberRange>> parseRanges(std::string_view text, std::string_view what);

bool anyContains(const std::vector<NumberRange>& ranges, int64_t n);

}  // namespace qinglan
