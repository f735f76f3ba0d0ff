// The room row (FaceNo 0): a room's dimensions and indoor design conditions.
// Every surface row of the room takes its conditions from it.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct RoomInput {
    static constexpr int64_t faceNo = face::RoomRow;

    std::string name;          // RoomName
    double width = 0;          // Width: frontage, "宽度(面宽)", m
    double height = 0;         // Height: room height, m
    double length = 0;         // K: depth, "长度(进深)", m
    double temperature = 0;    // K1: indoor design temperature, °C
    double humidity = 0;       // K2: indoor relative humidity, %
    double freshAirRate = 0;   // K3: fresh-air standard, m³ per person and hour
    double areaOverride = 0;   // K4: the floor area when not 0, m²

    // The floor area: the override, else width × length.
    double area() const { return areaOverride != 0 ? areaOverride : width * length; }

    static constexpr std::array fields{
        textField("RoomName", &RoomInput::name),
        numberField("Width", &RoomInput::width, FieldKind::Length),
        numberField("Height", &RoomInput::height, FieldKind::Length),
        numberField("K", &RoomInput::length, FieldKind::Length),
        numberField("K1", &RoomInput::temperature, FieldKind::Temperature),
        numberField("K2", &RoomInput::humidity, FieldKind::RelativeHumidity),
        numberField("K3", &RoomInput::freshAirRate, FieldKind::FreshAirRate),
        numberField("K4", &RoomInput::areaOverride, FieldKind::Area),
    };
};

}  // namespace qinglan
