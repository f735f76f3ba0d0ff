/*
 * Defines the byte layout of a room record and writes and reads rom.dat. Writing bypasses the
 * layout: records are laid into a buffer in batches, each batch goes to the file and into the
 * check sum, and the file is synced at the end. The offsets therefore stand twice, in layout() and
 * in writeRoomRecords, and must be changed together.
 */
#include "cooling/results/room_record.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "cooling/results/record_bytes.h"
#include "store/file_helpers.h"
#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

// The name takes a length byte and up to 20 bytes from offset 4, ending at 24, so 25 to 31 are
// padding before RoomArea. An hourly series takes 24 × 8 = 192 bytes, which puts the field after
// Total at 248.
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
    StoredRoomName name;
    for (size_t first = 0; first < records.size(); first += bufferedRecords) {
        // The last batch may be short: 300 records go out as 128, 128 and 44.
        const size_t count = std::min(bufferedRecords, records.size() - first);
        // Cleared for each batch, as a short name would otherwise leave bytes of a longer one from
        // the batch before.
        std::fill(buffer.begin(), buffer.end(), 0);
        for (size_t i = 0; i < count; ++i) {
            const RoomRecord& r = records[first + i];
            unsigned char* b = buffer.data() + i * RoomRecord::size;
            putField(b, 0, r.RoomNo);
            name.put(b, 4, r.RoomName);
            putField(b, 32, r.RoomArea);
            putField(b, 40, r.RoomT);
            putField(b, 48, r.RoomRH);
            putField(b, 56, r.Total);
            putField(b, 248, r.Moisture);
            putField(b, 256, r.FreshAir);
            putField(b, 264, r.FreshAirLoad);
            putField(b, 456, r.LatentHeat);
            putField(b, 464, r.PeakWithFreshAir);
            putField(b, 472, r.Peak);
            // Ends before byte 484; the last 4 bytes of the record stay 0 from the fill.
            putField(b, 480, r.PeakHour);
        }
        const size_t bytes = count * RoomRecord::size;
        out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(bytes));
        sum.add(buffer.data(), bytes);
    }
    // A failed write leaves the stream in a failed state, so this one check also covers the writes
    // in the loop.
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
    return sum;
}

std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file) {
    return readRecords<RoomRecord>(file);
}

}  // namespace qinglan
