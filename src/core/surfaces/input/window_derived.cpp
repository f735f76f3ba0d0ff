/*
 * Looks up a window's U-value by the exact text of its type.
 */
#include "surfaces/input/window_derived.h"

#include <map>
#include <string>

namespace qinglan {

std::optional<double> windowUValueOfType(std::string_view type) {
    // std::less<> lets find take the string_view directly, without building a std::string.
    static const std::map<std::string, double, std::less<>> byType = {
        {"单层钢窗", 6.4}, {"单层铝合金窗", 6.4}, {"双层钢窗", 3.0},   {"双层铝合金窗", 3.0},
        {"单层木窗", 4.7}, {"单层塑钢窗", 4.7},   {"双层木窗", 2.3},   {"双层塑钢窗", 2.3},
    };
    auto it = byType.find(type);
    if (it == byType.end()) return std::nullopt;
    return it->second;
}

}  // namespace qinglan
