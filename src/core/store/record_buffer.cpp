/*
 * Moves numbers and counted GB2312 text between a byte vector and native values. Offsets are not
 * checked, so the caller must keep each field, length byte included, inside the buffer.
 */
#include "store/record_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/gb2312.h"

namespace qinglan {

// The numbers are copied in the machine's own byte order.
static_assert(std::endian::native == std::endian::little, "record files are little-endian");

int32_t RecordBuffer::getInt(size_t offset) const {
    int32_t v;
    // memcpy, because an offset need not be aligned for the type.
    std::memcpy(&v, bytes_.data() + offset, sizeof v);
    return v;
}

void RecordBuffer::putInt(size_t offset, int32_t value) { std::memcpy(bytes_.data() + offset, &value, sizeof value); }

double RecordBuffer::getReal(size_t offset) const {
    double v;
    std::memcpy(&v, bytes_.data() + offset, sizeof v);
    return v;
}

void RecordBuffer::putReal(size_t offset, double value) { std::memcpy(bytes_.data() + offset, &value, sizeof value); }

std::string RecordBuffer::getText(size_t offset, size_t capacity) const {
    // A length byte above the capacity is cut to it here; storedText refuses such a field instead.
    size_t length = std::min<size_t>(bytes_[offset], capacity);
    return fromGb2312(std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset + 1), length));
}

bool RecordBuffer::putText(size_t offset, size_t capacity, std::string_view utf8) {
    std::string gb = toGb2312Replacing(utf8);
    std::string_view kept = cutGb2312(gb, capacity);
    bytes_[offset] = static_cast<unsigned char>(kept.size());
    // Clearing the whole capacity first keeps the end of a longer earlier text out of the record.
    std::fill_n(bytes_.data() + offset + 1, capacity, 0);
    std::memcpy(bytes_.data() + offset + 1, kept.data(), kept.size());
    return kept.size() == gb.size();
}

}  // namespace qinglan
