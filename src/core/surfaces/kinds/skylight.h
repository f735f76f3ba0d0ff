// A skylight row (FaceNo 5): horizontal glass in the roof.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct SkylightInput {
    static constexpr int64_t faceNo = face::Skylight;

    double width = 0;    // Width: m
    double length = 0;   // Height: m
    double glassMm = 0;  // K: glass thickness, mm; the cooling run takes whole millimetres
    double panes = 0;    // K1: number of glass layers, 1 or 2

    double area() const { return width * length; }

    static constexpr std::array fields{
        numberField("Width", &SkylightInput::width, FieldKind::Length),
        numberField("Height", &SkylightInput::length, FieldKind::Length),
        numberField("K", &SkylightInput::glassMm, FieldKind::GlassThickness),
        numberField("K1", &SkylightInput::panes, FieldKind::Count),
    };
};

}  // namespace qinglan
