// One fixed-size binary record: little-endian 32-bit integers, IEEE 754
// doubles and counted GB2312 strings at fixed offsets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

class RecordBuffer {
public:
    explicit RecordBuffer(size_t size) : bytes_(size, 0) {}
    explicit RecordBuffer(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    size_t size() const { return bytes_.size(); }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

    int32_t getInt(size_t offset) const;
    void putInt(size_t offset, int32_t value);
    double getReal(size_t offset) const;
    void putReal(size_t offset, double value);

    // A counted string of `capacity` bytes at `offset` (length byte first), read as UTF-8.
    std::string getText(size_t offset, size_t capacity) const;
    // Stores UTF-8 text in GB2312, cut at the capacity on a character boundary,
    // the unused tail zeroed; returns false when the text had to be cut.
    bool putText(size_t offset, size_t capacity, std::string_view utf8);

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace qinglan
