#include "cooling/results/room_record.h"

#include "store/record_file.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

const Layout<RoomRecord>& RoomRecord::layout() {
    static const Layout<RoomRecord> fields = {
        {"RoomNo", 0, &RoomRecord::RoomNo},
        {"RoomName", 4, &RoomRecord::RoomName, nameCapacity},
        {"RoomArea", 32, &RoomRecord::RoomArea},
        {"RoomT", 40, &RoomRecord::RoomT},
        {"RoomRH", 48, &RoomRecord::RoomRH},
        {"Total", 56, &RoomRecord::Total},
        {"Moisture", 248, &RoomRecord::Moisture},
        {"FreshAir", 256, &RoomRecord::FreshAir},
        {"FreshAirLoad", 264, &RoomRecord::FreshAirLoad},
        {"LatentHeat", 456, &RoomRecord::LatentHeat},
        {"PeakWithFreshAir", 464, &RoomRecord::PeakWithFreshAir},
        {"Peak", 472, &RoomRecord::Peak},
        {"PeakHour", 480, &RoomRecord::PeakHour},
    };
    return fields;
}

void writeRoomRecords(const std::filesystem::path& file, const std::vector<RoomRecord>& records) {
    createRecordFile(file, records);
}

std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file) {
    return readRecords<RoomRecord>(file);
}

}  // namespace qinglan
