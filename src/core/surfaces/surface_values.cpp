/*
 * Turns the texts of surface rows into the numbers the runs calculate with, through constant
 * tables that share one linear search. A text must equal its key exactly; one with an extra blank
 * finds nothing, and the empty result leaves the decision to the caller. The keys are the words
 * offered in value_lists.cpp, so a word changed in one file must change in the other.
 */
#include "surfaces/surface_values.h"

#include <array>
#include <utility>

namespace qinglan {

namespace {

template <class T, size_t N>
std::optional<T> lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view key) {
    for (const auto& [name, value] : table)
        if (name == key) return value;
    return std::nullopt;
}

// Coefficient first, then panes: 双层钢窗 gives 0.75 and 2.
constexpr std::array<std::pair<std::string_view, WindowType>, 8> windowTypes{{
    {"单层木窗", {0.70, 1}},
    {"双层木窗", {0.55, 2}},
    {"单层钢窗", {0.85, 1}},
    {"双层钢窗", {0.75, 2}},
    {"单层铝合金窗", {0.75, 1}},
    {"双层铝合金窗", {0.65, 2}},
    {"单层塑钢窗", {0.75, 1}},
    {"双层塑钢窗", {0.65, 2}},
}};

constexpr std::array<std::pair<std::string_view, double>, 5> innerShades{{
    {"无内遮阳", 1.0},
    {"白布帘", 0.50},
    {"浅蓝布帘", 0.55},
    {"深色布帘", 0.65},
    {"活动百叶帘", 0.60},
}};

// The keys are single Roman numeral characters, so "IV" typed as two Latin letters does not match
// "Ⅳ".
constexpr std::array<std::pair<std::string_view, int>, 6> typeClasses{{
    {"Ⅰ", 1}, {"Ⅱ", 2}, {"Ⅲ", 3}, {"Ⅳ", 4}, {"Ⅴ", 5}, {"Ⅵ", 6},
}};

constexpr std::array<std::pair<std::string_view, int>, 5> activities{{
    {"静坐", 1}, {"极轻劳动", 2}, {"轻劳动", 3}, {"中等劳动", 4}, {"重劳动", 5},
}};

constexpr std::array<std::pair<std::string_view, LampFractions>, 6> lamps{{
    {"白炽灯", {0.93, 0.07}},
    {"明装荧光灯", {0.60, 0.62}},
    {"暗装荧光灯", {0.42, 0.45}},
    {"高压汞灯", {0.75, 0.33}},
    {"高压钠灯", {0.84, 0.27}},
    {"金属卤灯", {0.78, 0.37}},
}};

}  // namespace

std::optional<WindowType> windowTypeOf(std::string_view type) { return lookup(windowTypes, type); }
std::optional<double> innerShadeOf(std::string_view shade) { return lookup(innerShades, shade); }
std::optional<int> typeClassOf(std::string_view type) { return lookup(typeClasses, type); }
std::optional<int> activityOf(std::string_view labour) { return lookup(activities, labour); }
std::optional<LampFractions> lampFractionsOf(std::string_view lamp) { return lookup(lamps, lamp); }

}  // namespace qinglan
