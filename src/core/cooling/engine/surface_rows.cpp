/*
 * Loads the surfaces table in one pass, then gathers what other rows of the same room need into
 * three lookups. The rows are read first; the index copies names and numbers out of them and keeps
 * no tie to the vector it was built from. Its lookups hand back pointers or references, so the
 * index must outlive their use.
 */
#include "cooling/engine/surface_rows.h"

#include "cooling/results/face_record.h"
#include "store/table.h"

namespace qinglan {

namespace {

// Returned by reference when a room has no matching entry, so it has to outlive the call; a local
// vector would dangle.
const std::vector<double> none;

}  // namespace

std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec) {
    const Schema& s = schemas::AC_Face();
    const size_t roomNo = s.at("RoomNo"), faceNo = s.at("FaceNo"), roomName = s.at("RoomName"),
                 width = s.at("Width"), height = s.at("Height"), k = s.at("K"), direction = s.at("Direction"),
                 k1 = s.at("K1"), k2 = s.at("K2"), k3 = s.at("K3"), k4 = s.at("K4"), type1 = s.at("Type1"),
                 type2 = s.at("Type2"), type3 = s.at("Type3"), type4 = s.at("Type4");
    std::vector<SurfaceRow> rows;
    Table(facec, s).forEachRowView([&](const RowView& r) {
        SurfaceRow& row = rows.emplace_back();
        row.RoomNo = r.integer(roomNo);
        row.FaceNo = r.integer(faceNo);
        row.RoomName = r.storedText(roomName);
        row.Width = r.real(width);
        row.Height = r.real(height);
        row.K = r.real(k);
        row.Direction = r.storedText(direction);
        row.K1 = r.real(k1);
        row.K2 = r.real(k2);
        row.K3 = r.real(k3);
        row.K4 = r.real(k4);
        row.Type1 = r.storedText(type1);
        row.Type2 = r.storedText(type2);
        row.Type3 = r.storedText(type3);
        row.Type4 = r.storedText(type4);
    });
    return rows;
}

SurfaceIndex::SurfaceIndex(const std::vector<SurfaceRow>& rows) {
    for (const auto& row : rows) {
        switch (row.FaceNo) {
            case 0:
                // try_emplace keeps a room's first row and ignores later ones. With K4 0, Width 5
                // and K 6 the area is 30; with K4 28 it is 28.
                rooms_.try_emplace(row.RoomNo, RoomValues{storedRoomName(row.RoomName), row.K4 != 0 ? row.K4 : row.Width * row.K,
                                                          row.K1, row.K2, row.K3});
                break;
            // One entry per row, not per window: 2 × 1.5 with K1 3 adds a single 9.
            case 2: windows_[{row.RoomNo, row.Direction}].push_back(row.Width * row.Height * row.K1); break;
            case 5: skylights_[row.RoomNo].push_back(row.Width * row.Height); break;
            default: break;
        }
    }
}

const RoomValues* SurfaceIndex::room(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it == rooms_.end() ? nullptr : &it->second;
}

const std::vector<double>& SurfaceIndex::windowAreas(int64_t roomNo, const std::string& direction) const {
    // The direction must equal the stored text exactly.
    auto it = windows_.find({roomNo, direction});
    return it == windows_.end() ? none : it->second;
}

const std::vector<double>& SurfaceIndex::skylightAreas(int64_t roomNo) const {
    auto it = skylights_.find(roomNo);
    return it == skylights_.end() ? none : it->second;
}

}  // namespace qinglan
