// An external wall row (FaceNo 1). Its area is gross: the runs subtract the
// windows of the same room and direction.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct WallInput {
    static constexpr int64_t faceNo = face::ExternalWall;

    double width = 0;          // Width: m
    double height = 0;         // Height: m
    double u = 0;              // K: heat-transfer coefficient, W/(m²·°C)
    std::string direction;     // Direction: one of the eight direction names
    double areaOverride = 0;   // K4: the wall area when not 0, m²
    std::string type;          // Type1: type class "Ⅰ" to "Ⅵ"

    // The area before the windows are subtracted: the override, else width × height.
    double grossArea() const { return areaOverride != 0 ? areaOverride : width * height; }

    static constexpr std::array fields{
        numberField("Width", &WallInput::width, FieldKind::Length),
        numberField("Height", &WallInput::height, FieldKind::Length),
        numberField("K", &WallInput::u, FieldKind::UValue),
        textField("Direction", &WallInput::direction),
        numberField("K4", &WallInput::areaOverride, FieldKind::Area),
        textField("Type1", &WallInput::type),
    };
};

}  // namespace qinglan
