// A lighting row (FaceNo 7): lamps of one type switched on between two hours.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct LightingInput {
    static constexpr int64_t faceNo = face::Lighting;

    double power = 0;  // Width: lamp power, W
    double on = 0;     // Height: switch-on hour
    double off = 0;    // K: switch-off hour
    std::string lamp;  // Direction: lamp type, "白炽灯" .. "高压钠灯"

    static constexpr std::array fields{
        numberField("Width", &LightingInput::power, FieldKind::Power),
        numberField("Height", &LightingInput::on, FieldKind::Hour),
        numberField("K", &LightingInput::off, FieldKind::Hour),
        textField("Direction", &LightingInput::lamp),
    };
};

}  // namespace qinglan
