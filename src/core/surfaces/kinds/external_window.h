// An external window row (FaceNo 2): `count` equal windows facing one direction.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct WindowInput {
    static constexpr int64_t faceNo = face::ExternalWindow;

    double width = 0;           // Width: of one window, m
    double height = 0;          // Height: of one window, m
    double glassMm = 0;         // K: glass thickness, mm; the cooling run takes whole millimetres
    std::string direction;      // Direction: one of the eight direction names
    double count = 0;           // K1: number of windows
    double winterU = 0;         // K2: heat-transfer coefficient of the window for the heat loads, W/(m²·°C)
    double jointLength = 0;     // K3: length of the opening joints of one window, m
    std::string type;           // Type1: window type, "单层木窗" .. "双层塑钢窗"
    std::string innerShade;     // Type2: "无内遮阳", "白布帘", ..
    std::string outerShade;     // Type3: "无外遮阳" or "有外遮阳"
    std::string specification;  // Type4: a window of the project library, or any text

    // The area of all the windows, m²: what they take from the walls of their direction.
    double glazedArea() const { return width * height * count; }

    static constexpr std::array fields{
        numberField("Width", &WindowInput::width, FieldKind::Length),
        numberField("Height", &WindowInput::height, FieldKind::Length),
        numberField("K", &WindowInput::glassMm, FieldKind::GlassThickness),
        textField("Direction", &WindowInput::direction),
        numberField("K1", &WindowInput::count, FieldKind::Count),
        numberField("K2", &WindowInput::winterU, FieldKind::UValue),
        numberField("K3", &WindowInput::jointLength, FieldKind::Length),
        textField("Type1", &WindowInput::type),
        textField("Type2", &WindowInput::innerShade),
        textField("Type3", &WindowInput::outerShade),
        textField("Type4", &WindowInput::specification),
    };
};

}  // namespace qinglan
