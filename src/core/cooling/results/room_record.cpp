#include "cooling/results/room_record.h"

#include "cooling/results/hourly_fields.h"
#include "store/record_file.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;

}  // namespace

RoomRecord RoomRecord::fromBytes(const RecordBuffer& b) {
    RoomRecord r;
    r.RoomNo = b.getInt(0);
    r.RoomName = b.getText(4, nameCapacity);
    r.RoomArea = b.getReal(32);
    r.RoomT = b.getReal(40);
    r.RoomRH = b.getReal(48);
    r.Total = getHours(b, 56);
    r.Moisture = b.getReal(248);
    r.FreshAir = b.getReal(256);
    r.FreshAirLoad = getHours(b, 264);
    r.LatentHeat = b.getReal(456);
    r.PeakWithFreshAir = b.getReal(464);
    r.Peak = b.getReal(472);
    r.PeakHour = b.getInt(480);
    return r;
}

RecordBuffer RoomRecord::toBytes() const {
    RecordBuffer b(size);
    b.putInt(0, RoomNo);
    b.putText(4, nameCapacity, RoomName);
    b.putReal(32, RoomArea);
    b.putReal(40, RoomT);
    b.putReal(48, RoomRH);
    putHours(b, 56, Total);
    b.putReal(248, Moisture);
    b.putReal(256, FreshAir);
    putHours(b, 264, FreshAirLoad);
    b.putReal(456, LatentHeat);
    b.putReal(464, PeakWithFreshAir);
    b.putReal(472, Peak);
    b.putInt(480, PeakHour);
    return b;
}

void writeRoomRecords(const std::filesystem::path& file, const std::vector<RoomRecord>& records) {
    createRecordFile(file, records);
}

std::vector<RoomRecord> readRoomRecords(const std::filesystem::path& file) {
    return readRecords<RoomRecord>(file);
}

}  // namespace qinglan
