// A roof row (FaceNo 3). Its area is gross: the cooling run subtracts the
// room's skylights.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct RoofInput {
    static constexpr int64_t faceNo = face::Roof;

    double width = 0;         // Width: m
    double length = 0;        // Height: m
    double u = 0;             // K: heat-transfer coefficient, W/(m²·°C)
    double areaOverride = 0;  // K4: the roof area when not 0, m²
    std::string type;         // Type1: type class "Ⅰ" to "Ⅵ"

    // The area before the skylights are subtracted: the override, else width × length.
    double grossArea() const { return areaOverride != 0 ? areaOverride : width * length; }

    static constexpr std::array fields{
        numberField("Width", &RoofInput::width, FieldKind::Length),
        numberField("Height", &RoofInput::length, FieldKind::Length),
        numberField("K", &RoofInput::u, FieldKind::UValue),
        numberField("K4", &RoofInput::areaOverride, FieldKind::Area),
        textField("Type1", &RoofInput::type),
    };
};

}  // namespace qinglan
