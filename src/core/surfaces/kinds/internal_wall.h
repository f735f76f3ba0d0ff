// An internal wall row (FaceNo 4) towards a neighbouring room.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct InternalWallInput {
    static constexpr int64_t faceNo = face::InternalWall;

    double width = 0;                 // Width: m
    double height = 0;                // Height: m
    double u = 0;                     // K: heat-transfer coefficient, W/(m²·°C)
    double neighbourTemperature = 0;  // K1: temperature of the adjacent room, °C

    double area() const { return width * height; }

    static constexpr std::array fields{
        numberField("Width", &InternalWallInput::width, FieldKind::Length),
        numberField("Height", &InternalWallInput::height, FieldKind::Length),
        numberField("K", &InternalWallInput::u, FieldKind::UValue),
        numberField("K1", &InternalWallInput::neighbourTemperature, FieldKind::Temperature),
    };
};

}  // namespace qinglan
