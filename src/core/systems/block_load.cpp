#include "systems/block_load.h"

namespace qinglan {

BlockLoad blockLoad(const std::vector<const RoomLoad*>& rooms) {
    BlockLoad b;
    for (const RoomLoad* r : rooms) {
        for (size_t h = 0; h < 24; ++h) b.hourly[h] += r->total[h];
        b.sumOfPeaks += r->peak;
    }
    // As the room peaks are searched: strictly greater, so the earliest hour wins.
    for (size_t h = 0; h < 24; ++h)
        if (b.hourly[h] > b.value) {
            b.value = b.hourly[h];
            b.hour = static_cast<int>(h + 1);
        }
    b.ratio = b.sumOfPeaks > 0 ? b.value / b.sumOfPeaks : 0;
    return b;
}

}  // namespace qinglan
