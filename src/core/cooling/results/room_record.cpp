#include "cooling/results/room_record.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "base/gb2312.h"
#include "store/file_helpers.h"
#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

const Layout<RoomRecord>& RoomRecord::layout() {
    static const Layout<RoomRecord> fields = {
        {"RoomNo", 0, &RoomRecord::RoomNo},
        {"RoomName", 4, &RoomRecord::RoomName, nameCapacity},
        {"RoomArea", 32, &RoomRecord::RoomArea, FieldKind::Area},
        {"RoomT", 40, &RoomRecord::RoomT, FieldKind::Temperature},
        {"RoomRH", 48, &RoomRecord::RoomRH, FieldKind::RelativeHumidity},
        {"Total", 56, &RoomRecord::Total, FieldKind::Power},
        {"Moisture", 248, &RoomRecord::Moisture, FieldKind::MoistureRate},
        {"FreshAir", 256, &RoomRecord::FreshAir, FieldKind::AirFlow},
        {"FreshAirLoad", 264, &RoomRecord::FreshAirLoad, FieldKind::Power},
        {"LatentHeat", 456, &RoomRecord::LatentHeat, FieldKind::Power},
        {"PeakWithFreshAir", 464, &RoomRecord::PeakWithFreshAir, FieldKind::Power},
        {"Peak", 472, &RoomRecord::Peak, FieldKind::Power},
        {"PeakHour", 480, &RoomRecord::PeakHour, FieldKind::PeakHour},
    };
    return fields;
}

namespace {

template <class T>
void put(unsigned char* record, size_t offset, const T& value) {
    std::memcpy(record + offset, &value, sizeof value);
}

constexpr size_t bufferedRecords = 128;

}  // namespace

// The bytes RoomRecord::toBytes() gives, laid out straight into a buffer of a
// few records at the offsets of layout(), every byte between the fields 0; a
// room name converted once for the rooms that follow with the same name.
CheckSum writeRoomRecords(const std::filesystem::path& file, const std::vector<RoomRecord>& records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
    CheckSum sum;
    std::vector<unsigned char> buffer(bufferedRecords * RoomRecord::size);
    std::string name, storedName;
    for (size_t first = 0; first < records.size(); first += bufferedRecords) {
        const size_t count = std::min(bufferedRecords, records.size() - first);
        std::fill(buffer.begin(), buffer.end(), 0);
        for (size_t i = 0; i < count; ++i) {
            const RoomRecord& r = records[first + i];
            unsigned char* b = buffer.data() + i * RoomRecord::size;
            put(b, 0, r.RoomNo);
            if (r.RoomName != name || storedName.empty()) {
                name = r.RoomName;
                storedName = cutGb2312(toGb2312Replacing(r.RoomName), nameCapacity);
            }
            b[4] = static_cast<unsigned char>(storedName.size());
            std::memcpy(b + 5, storedName.data(), storedName.size());
            put(b, 32, r.RoomArea);
            put(b, 40, r.RoomT);
            put(b, 48, r.RoomRH);
            put(b, 56, r.Total);
            put(b, 248, r.Moisture);
            put(b, 256, r.FreshAir);
            put(b, 264, r.FreshAirLoad);
            put(b, 456, r.LatentHeat);
            put(b, 464, r.PeakWithFreshAir);
            put(b, 472, r.Peak);
            put(b, 480, r.PeakHour);
        }
        const size_t bytes = count * RoomRecord::size;
        out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(bytes));
        sum.add(buffer.data(), bytes);
    }
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
    return sum;
}

std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file) {
    return readRecords<RoomRecord>(file);
}

}  // namespace qinglan
