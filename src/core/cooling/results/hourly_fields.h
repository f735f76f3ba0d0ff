// The 24 consecutive doubles of an hourly series inside a result record.
#pragma once

#include "cooling/solar/hourly_series.h"
#include "store/record_buffer.h"

namespace qinglan {

inline HourlySeries getHours(const RecordBuffer& b, size_t offset) {
    HourlySeries h{};
    for (size_t i = 0; i < h.size(); ++i) h[i] = b.getReal(offset + 8 * i);
    return h;
}

inline void putHours(RecordBuffer& b, size_t offset, const HourlySeries& h) {
    for (size_t i = 0; i < h.size(); ++i) b.putReal(offset + 8 * i, h[i]);
}

}  // namespace qinglan
