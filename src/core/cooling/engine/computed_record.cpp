/*
 * Turns a row's computed load into the record that is written and summed, together with a flag
 * telling whether its loads are all finite. A failed load passes its reason on in place of a
 * record. The run replaces a record by its zeroed copy when the flag is false or an error was
 * reported meanwhile.
 */
#include "cooling/engine/computed_record.h"

#include <algorithm>
#include <cmath>

namespace qinglan {

namespace {

bool allFinite(const FaceRecord& r) {
    auto finite = [](const HourlySeries& hours) {
        return std::all_of(hours.begin(), hours.end(), [](double v) { return std::isfinite(v); });
    };
    return finite(r.Load) && finite(r.FreshAirLoad) && std::isfinite(r.Moisture) && std::isfinite(r.FreshAir) &&
           std::isfinite(r.LatentHeat);
}

}  // namespace

ComputedRecord computedRecord(const SurfaceRow& row, const RoomValues& room, const Expected<SurfaceLoad>& load,
                              double safetyFactor) {
    if (!load) return {Expected<FaceRecord>::failure(load.error()), false};
    FaceRecord r;
    r.RoomNo = static_cast<int32_t>(row.RoomNo);
    r.FaceNo = static_cast<int32_t>(row.FaceNo);
    r.RoomName = room.name;
    r.RoomArea = room.area;
    r.RoomT = room.temperature;
    r.RoomRH = room.humidity;
    // The safety factor applies to the hourly loads only.
    for (size_t h = 0; h < 24; ++h) r.Load[h] = load->q[h] * safetyFactor;
    r.FreshAirLoad = load->freshAir;
    r.Moisture = load->moisture;
    r.FreshAir = load->freshAirVolume;
    r.LatentHeat = load->latentHeat;
    // Taken before r is moved from: within the braces the move comes first, so a check placed
    // there would read an emptied record.
    const bool finite = allFinite(r);
    return {std::move(r), finite};
}

FaceRecord withoutLoads(FaceRecord r) {
    r.Load.fill(0);
    r.FreshAirLoad.fill(0);
    r.Moisture = r.FreshAir = r.LatentHeat = 0;
    return r;
}

}  // namespace qinglan
