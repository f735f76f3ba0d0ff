// The fixed values the cooling run takes from the text fields of a surface
// row: window type, inner shading, direction, wall and roof type, labour
// intensity, lamp type, and the heat of equipment by its placement mode.
// Each lookup is empty for a text outside its list.
#pragma once

#include <optional>
#include <string_view>

#include "params/system_record.h"

namespace qinglan {

struct WindowType {
    double coefficient;
    int panes;
};
std::optional<WindowType> windowTypeOf(std::string_view type1);

// Inner-shade coefficient of `Type2` of a window.
std::optional<double> innerShadeOf(std::string_view type2);
inline constexpr std::string_view noInnerShade = "无内遮阳";
inline constexpr std::string_view withOuterShade = "有外遮阳";

struct Orientation {
    int index;       // 1 南 .. 8 东南, the wall tables' orientation
    double azimuth;  // ψ, degrees from south, positive towards east
};
std::optional<Orientation> orientationOf(std::string_view direction);

// "Ⅰ" .. "Ⅵ" of a wall or roof.
std::optional<int> typeClassOf(std::string_view type1);

// Activity 1 "静坐" .. 5 "重劳动" of a people row.
std::optional<int> activityOf(std::string_view labour);

struct LampFractions {
    double delayed;    // g, through the room transfer function
    double immediate;  // f, a cooling load at once
};
std::optional<LampFractions> lampFractionsOf(std::string_view lamp);

// Heat q_e (W) of equipment of installed power P; empty for a mode other than
// 1 to 3 of equipment that is not "电热设备".
std::optional<double> equipmentHeat(std::string_view type, double P, const SystemRecord& sys);

}  // namespace qinglan
