// An other-load row (FaceNo 9): a cooling and a moisture load given as they are.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct OtherLoadInput {
    static constexpr int64_t faceNo = face::Other;

    double coolingLoad = 0;  // Width: W, during the hours from start to stop
    double moisture = 0;     // Height: g/s, all day
    double start = 0;        // K: start hour
    double stop = 0;         // K1: stop hour

    static constexpr std::array fields{
        numberField("Width", &OtherLoadInput::coolingLoad, FieldKind::Power),
        numberField("Height", &OtherLoadInput::moisture, FieldKind::MoistureRate),
        numberField("K", &OtherLoadInput::start, FieldKind::Hour),
        numberField("K1", &OtherLoadInput::stop, FieldKind::Hour),
    };
};

}  // namespace qinglan
