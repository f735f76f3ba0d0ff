// An equipment row (FaceNo 8): installed equipment running between two hours.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct EquipmentInput {
    static constexpr int64_t faceNo = face::Equipment;

    double power = 0;  // Width: installed power, W
    double start = 0;  // Height: start hour
    double stop = 0;   // K: stop hour
    std::string type;  // Direction: "电热设备" or "工艺设备"

    static constexpr std::array fields{
        numberField("Width", &EquipmentInput::power, FieldKind::Power),
        numberField("Height", &EquipmentInput::start, FieldKind::Hour),
        numberField("K", &EquipmentInput::stop, FieldKind::Hour),
        textField("Direction", &EquipmentInput::type),
    };
};

}  // namespace qinglan
