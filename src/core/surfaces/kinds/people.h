// A people row (FaceNo 6): the people of a room between two hours.
#pragma once

#include <array>

#include "surfaces/kind_fields.h"

namespace qinglan {

struct PeopleInput {
    static constexpr int64_t faceNo = face::People;

    double count = 0;       // Width: number of people
    double start = 0;       // Height: "上班时间", hour
    double end = 0;         // K: "下班时间", hour
    std::string labour;     // Direction: labour intensity, "静坐" .. "重劳动"
    double clustering = 0;  // K1: clustering coefficient, at most 1

    static constexpr std::array fields{
        numberField("Width", &PeopleInput::count, FieldKind::Count),
        numberField("Height", &PeopleInput::start, FieldKind::Hour),
        numberField("K", &PeopleInput::end, FieldKind::Hour),
        textField("Direction", &PeopleInput::labour),
        numberField("K1", &PeopleInput::clustering, FieldKind::Fraction),
    };
};

}  // namespace qinglan
