// Which place correction the walls and roofs of a project use. Held by the
// cooling calculation dialog and cleared each time it is shown, so the user is
// asked for a nearby place at most once per opening, and only when the
// project's city has no correction of its own.
#pragma once

#include <string>
#include <string_view>

#include "base/reporter.h"
#include "cooling/cltd/cltd_tables.h"

namespace qinglan {

// Caption and question of the place picker.
inline constexpr const char* placePickerTitle = "冷负荷计算温度修正值";

class PlaceChoice {
public:
    bool cityFound = false;
    std::string rememberedPlace;  // GB2312, at most 20 bytes; empty when none was chosen

    void clear() {
        cityFound = false;
        rememberedPlace.clear();
    }

    // The correction record for `city` (UTF-8), asking `report` to choose a
    // place when the city has none and no place is remembered; nullptr when
    // no record matches (the correction is then 0).
    const PlaceCorrection* lookup(const CltdTables& tables, std::string_view city, Reporter& report);
};

}  // namespace qinglan
