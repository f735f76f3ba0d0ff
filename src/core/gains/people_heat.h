// Heat and moisture given off by one person.
#pragma once

#include "base/result.h"

namespace qinglan {

struct PeopleHeatValues {
    double sensible = 0;  // W
    double latent = 0;    // W
    double moisture = 0;  // g/h
};

// activity 1 "静坐" .. 5 "重劳动"; the room temperature is rounded to the
// nearest degree (halves to even) and held within 20..28 °C. Fails with a
// message for an activity outside 1..5.
Expected<PeopleHeatValues> PeopleHeat(int activity, double roomTemperature);

}  // namespace qinglan
