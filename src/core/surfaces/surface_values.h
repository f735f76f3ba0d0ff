// The fixed values the runs take from the text fields of a surface row:
// window type, inner shading, wall and roof type, labour intensity and lamp
// type. Each lookup is empty for a text outside its list.
#pragma once

#include <optional>
#include <string_view>

namespace qinglan {

struct WindowType {
    double coefficient;
    int panes;
};
std::optional<WindowType> windowTypeOf(std::string_view type);

// Inner-shade coefficient of the inner shading of a window.
std::optional<double> innerShadeOf(std::string_view shade);
inline constexpr std::string_view noInnerShade = "无内遮阳";
inline constexpr std::string_view withOuterShade = "有外遮阳";

// "Ⅰ" .. "Ⅵ" of a wall or roof.
std::optional<int> typeClassOf(std::string_view type);

// Activity 1 "静坐" .. 5 "重劳动" of a people row.
std::optional<int> activityOf(std::string_view labour);

struct LampFractions {
    double delayed;    // g, through the room transfer function
    double immediate;  // f, a cooling load at once
};
std::optional<LampFractions> lampFractionsOf(std::string_view lamp);

}  // namespace qinglan
