#include "cooling/engine/surface_rows.h"

#include <cstdlib>

#include "cooling/results/face_record.h"
#include "store/table.h"

namespace qinglan {

namespace {

double realOf(const Value& v) {
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto s = std::get_if<std::string>(&v)) return std::atof(s->c_str());
    return 0;
}

int64_t integerOf(const Value& v) {
    if (auto i = std::get_if<int64_t>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto s = std::get_if<std::string>(&v)) return std::atoll(s->c_str());
    return 0;
}

std::string textOf(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return "";
}

const std::vector<double> none;

}  // namespace

std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec) {
    const Schema& s = schemas::AC_Face();
    const size_t roomNo = s.at("RoomNo"), faceNo = s.at("FaceNo"), roomName = s.at("RoomName"),
                 width = s.at("Width"), height = s.at("Height"), k = s.at("K"), direction = s.at("Direction"),
                 k1 = s.at("K1"), k2 = s.at("K2"), k3 = s.at("K3"), k4 = s.at("K4"), type1 = s.at("Type1"),
                 type2 = s.at("Type2"), type3 = s.at("Type3"), type4 = s.at("Type4");
    std::vector<SurfaceRow> rows;
    Table(facec, s).forEachRow([&](const Row& r) {
        SurfaceRow row;
        row.RoomNo = integerOf(r.value(roomNo));
        row.FaceNo = integerOf(r.value(faceNo));
        row.RoomName = textOf(r.value(roomName));
        row.Width = realOf(r.value(width));
        row.Height = realOf(r.value(height));
        row.K = realOf(r.value(k));
        row.Direction = textOf(r.value(direction));
        row.K1 = realOf(r.value(k1));
        row.K2 = realOf(r.value(k2));
        row.K3 = realOf(r.value(k3));
        row.K4 = realOf(r.value(k4));
        row.Type1 = textOf(r.value(type1));
        row.Type2 = textOf(r.value(type2));
        row.Type3 = textOf(r.value(type3));
        row.Type4 = textOf(r.value(type4));
        rows.push_back(std::move(row));
    });
    return rows;
}

SurfaceIndex::SurfaceIndex(const std::vector<SurfaceRow>& rows) {
    for (const auto& row : rows) {
        switch (row.FaceNo) {
            case 0:
                rooms_.try_emplace(row.RoomNo, RoomValues{storedRoomName(row.RoomName), row.K4 != 0 ? row.K4 : row.Width * row.K,
                                                          row.K1, row.K2, row.K3});
                break;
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
    auto it = windows_.find({roomNo, direction});
    return it == windows_.end() ? none : it->second;
}

const std::vector<double>& SurfaceIndex::skylightAreas(int64_t roomNo) const {
    auto it = skylights_.find(roomNo);
    return it == skylights_.end() ? none : it->second;
}

}  // namespace qinglan
