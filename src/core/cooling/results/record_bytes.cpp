/*
 * Lays a room name into a record as a length byte and its bytes, reusing the last conversion while
 * the name stays the same.
 */
#include "cooling/results/record_bytes.h"

#include "base/gb2312.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

void StoredRoomName::put(unsigned char* record, size_t offset, const std::string& name) {
    if (name != name_ || stored_.empty()) {
        name_ = name;
        stored_ = cutGb2312(toGb2312Replacing(name), nameCapacity);
    }
    record[offset] = static_cast<unsigned char>(stored_.size());
    // Bytes after the name stay untouched, so the caller zeroes the record beforehand.
    std::memcpy(record + offset + 1, stored_.data(), stored_.size());
}

}  // namespace qinglan
