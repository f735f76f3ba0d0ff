// Result records laid out straight into a buffer at the offsets of their
// layouts, without the layout's visit and a buffer per record.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace qinglan {

template <class T>
void putField(unsigned char* record, size_t offset, const T& value) {
    std::memcpy(record + offset, &value, sizeof value);
}

// A room name as fac.dat and rom.dat hold it: a length byte, then its GB2312
// bytes cut at 20 on a character boundary; converted once for the records that
// repeat it one after the other.
class StoredRoomName {
public:
    void put(unsigned char* record, size_t offset, const std::string& name);

private:
    std::string name_, stored_;  // the last name and its stored bytes
};

}  // namespace qinglan
