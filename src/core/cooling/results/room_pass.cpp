/*
 * Folds surface records into one record per room and turns each finished room into a result row.
 * RoomSums::add accumulates, rooms() then finds the peaks, and coolingResultRow relies on those
 * peaks, so a room must have passed findPeak first.
 */
#include "cooling/results/room_pass.h"

#include "psychro/air_relations.h"

namespace qinglan {

namespace {

// Area, temperature and humidity are taken from the room's first record and not summed.
RoomRecord startRoom(const FaceRecord& first) {
    RoomRecord room;
    room.RoomNo = first.RoomNo;
    room.RoomName = first.RoomName;
    room.RoomArea = first.RoomArea;
    room.RoomT = first.RoomT;
    room.RoomRH = first.RoomRH;
    return room;
}

void addSurface(RoomRecord& room, const FaceRecord& face) {
    for (size_t h = 0; h < 24; ++h) {
        room.Total[h] += face.Load[h];
        room.FreshAirLoad[h] += face.FreshAirLoad[h];
    }
    room.LatentHeat += face.LatentHeat;
    room.FreshAir += face.FreshAir;
    room.Moisture += face.Moisture;
}

double perSquareMetre(double load, double area) { return area == 0 ? 0 : load / area; }

}  // namespace

void RoomSums::add(const FaceRecord& face) {
    // A room's records mostly follow one another: the room of the record before needs no look-up.
    if (rooms_.empty() || rooms_[last_].RoomNo != face.RoomNo) {
        // rooms_.size() is the index a new room gets from the push_back below, so map and vector
        // stay in step. A known number keeps its old position.
        auto [at, isNew] = positionOf_.try_emplace(face.RoomNo, rooms_.size());
        if (isNew) rooms_.push_back(startRoom(face));
        last_ = at->second;
    }
    addSurface(rooms_[last_], face);
}

// Peaks wait until the hourly totals are complete. The records are moved out, so the object is
// spent afterwards.
std::vector<RoomRecord> RoomSums::rooms() && {
    for (auto& room : rooms_) findPeak(room);
    return std::move(rooms_);
}

std::vector<RoomRecord> sumRooms(const std::vector<FaceRecord>& faces) {
    RoomSums sums;
    for (const auto& face : faces) sums.add(face);
    return std::move(sums).rooms();
}

void findPeak(RoomRecord& room) {
    room.Peak = 0;
    room.PeakWithFreshAir = 0;
    room.PeakHour = 1;
    for (int h = 1; h <= 24; ++h) {
        // PeakWithFreshAir belongs to the hour of the largest Total, even if another hour is
        // higher with fresh air: totals 500 and 480 with fresh air 100 and 200 give 600, not 680.
        if (room.Total[h - 1] > room.Peak) {
            room.Peak = room.Total[h - 1];
            room.PeakWithFreshAir = room.Total[h - 1] + room.FreshAirLoad[h - 1];
            room.PeakHour = h;
        }
    }
}

Row coolingResultRow(const RoomRecord& room, const HourlySeries& tOut) {
    const size_t peak = static_cast<size_t>(room.PeakHour - 1);
    const double freshAirAtPeak = room.FreshAirLoad[peak];
    // The sensible part of the fresh air at the peak hour.
    const double freshAirSensible = (tOut[peak] - room.RoomT) * dryAirSpecificHeat * room.FreshAir * freshAirFactor;
    const double latent = room.LatentHeat + freshAirAtPeak - freshAirSensible;

    Row row(schemas::ACLoading());
    row.set("RoomNo", int64_t{room.RoomNo});
    row.set("RoomName", room.RoomName);
    row.set("RoomArea", room.RoomArea);
    row.set("RoomT", room.RoomT);
    row.set("RoomRH", room.RoomRH);
    row.set("FreshAir", room.FreshAir);
    row.set("LoadW", room.Moisture);
    row.set("LoadAir", freshAirAtPeak);
    row.set("LatentLoad", latent);
    // The sensible part is the rest, so both parts add up to LoadMax_fresh. With LatentHeat 300,
    // fresh air 1000 of which 400 is sensible, and PeakWithFreshAir 3000, latent is 900 and
    // sensible 2100.
    row.set("SensibleLoad", room.PeakWithFreshAir - latent);
    row.set("LoadMax", room.Peak);
    row.set("LoadMaxTime", static_cast<double>(room.PeakHour));
    row.set("LoadperM", perSquareMetre(room.Peak, room.RoomArea));
    row.set("LoadMax_fresh", room.PeakWithFreshAir);
    row.set("LoadPerM_fresh", perSquareMetre(room.PeakWithFreshAir, room.RoomArea));
    return row;
}

}  // namespace qinglan
