// An open water surface row (FaceNo 10): a tank that adds moisture to the room.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct WaterInput {
    static constexpr int64_t faceNo = face::Water;

    double width = 0;        // Width: tank width, m
    double length = 0;       // Height: tank length, m
    double temperature = 0;  // K: water surface temperature, °C

    double area() const { return width * length; }

    static constexpr std::array fields{
        numberField("Width", &WaterInput::width, FieldKind::Length),
        numberField("Height", &WaterInput::length, FieldKind::Length),
        numberField("K", &WaterInput::temperature, FieldKind::Temperature),
    };
};

}  // namespace qinglan
