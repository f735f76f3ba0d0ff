// One record of a project's rom.dat: the summed hourly result of one room, 488 bytes.
#pragma once

#include <filesystem>
#include <vector>

#include "cooling/results/face_record.h"

namespace qinglan {

struct RoomRecord : FixedRecord<RoomRecord> {
    static constexpr size_t size = 488;

    int32_t RoomNo = 0;          // 0
    std::string RoomName;        // 4, capacity 20
    double RoomArea = 0;         // 32
    double RoomT = 0;            // 40
    double RoomRH = 0;           // 48
    HourlySeries Total{};         // 56, W, safety factor included, fresh air excluded
    double Moisture = 0;         // 248, g/h
    double FreshAir = 0;         // 256, m3/h
    HourlySeries FreshAirLoad{};  // 264, W
    double LatentHeat = 0;       // 456, W
    double PeakWithFreshAir = 0; // 464, W
    double Peak = 0;             // 472, W
    int32_t PeakHour = 1;        // 480, 1 to 24

    // Every field by name, offset and type, in the order of the record.
    static const Layout<RoomRecord>& layout();

    bool operator==(const RoomRecord&) const = default;
};

// Creates rom.dat anew holding exactly these records, synced; the sum of its
// bytes. Throws StoreError.
CheckSum writeRoomRecords(const std::filesystem::path& file, const std::vector<RoomRecord>& records);
// Every record of rom.dat in file order; throws StoreError.
std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file);

}  // namespace qinglan
