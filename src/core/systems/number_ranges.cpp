/*
 * Splits text such as "1001-1010,1012" at the commas into closed ranges and gives either the whole
 * list or a message for the first bad item.
 */
#include "systems/number_ranges.h"

#include <fmt/format.h>

#include "base/numbers.h"

namespace qinglan {

Expected<std::vector<NumberRange>> parseRanges(std::string_view text, std::string_view what) {
    std::vector<NumberRange> ranges;
    if (trim(text).empty()) return ranges;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view item = trim(text.substr(start, comma == text.npos ? text.npos : comma - start));
        // Searching from index 1 keeps a leading minus out of the split, so "-5" is refused as a
        // whole.
        const size_t dash = item.find('-', 1);
        auto from = parseInteger(item.substr(0, dash));
        auto to = dash == item.npos ? from : parseInteger(item.substr(dash + 1));
        // An empty item, as after the comma of "1001,", is refused too.
        if (item.empty() || !from || !to || *from > *to || *from < 0)
            return Expected<std::vector<NumberRange>>::failure(
                fmt::format("{}“{}”应写为 A-B 或 A，多个范围以逗号分开！", what, item));
        ranges.push_back({*from, *to});
        if (comma == text.npos) return ranges;
        start = comma + 1;
    }
}

bool anyContains(const std::vector<NumberRange>& ranges, int64_t n) {
    for (const auto& r : ranges)
        if (r.contains(n)) return true;
    return false;
}

}  // namespace qinglan
