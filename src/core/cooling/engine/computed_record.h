// A surface row's fac.dat record as the run computes it, wherever it is
// computed: the row's loads in its room, the safety factor applied.
#pragma once

#include "base/result.h"
#include "cooling/engine/room_values.h"
#include "cooling/engine/surface_loads.h"
#include "cooling/results/face_record.h"

namespace qinglan {

struct ComputedRecord {
    Expected<FaceRecord> record;  // or why the row contributes nothing
    bool finite = true;           // every load of the record is a number
};

ComputedRecord computedRecord(const SurfaceRow& row, const RoomValues& room, const Expected<SurfaceLoad>& load,
                              double safetyFactor);

// A row the run could not compute counts 0, never NaN or an infinity.
FaceRecord withoutLoads(FaceRecord r);

}  // namespace qinglan
