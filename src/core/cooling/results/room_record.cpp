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

CheckSum writeRoomRecords(const std::filesystem::path& file, const std::vector<RoomRecord>& records) {
    return createRecordFile(file, records);
}

std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file) {
    return readRecords<RoomRecord>(file);
}

}  // namespace qinglan
