// The rows of a project's surfaces table as the cooling run reads them, and
// the indexes by room that spare it a scan of the table for every row.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qinglan {

// The fifteen fields of AC_Face; an empty numeric field is 0.
struct SurfaceRow {
    int64_t RoomNo = 0;
    int64_t FaceNo = 0;
    std::string RoomName;
    double Width = 0, Height = 0, K = 0;
    std::string Direction;
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0;
    std::string Type1, Type2, Type3, Type4;
};

// Every row of the table in table order; throws StoreError.
std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec);

// What a surface row takes from its room's room row.
struct RoomValues {
    std::string name;             // as the result records hold it
    double area = 0;              // K4 when not 0, else Width × K
    double temperature = 0;       // t_r, °C
    double humidity = 0;          // φ_r, %
    double freshAirStandard = 0;  // m³ per person and hour
};

class SurfaceIndex {
public:
    explicit SurfaceIndex(const std::vector<SurfaceRow>& rows);

    // The values of the room's first room row; nullptr when it has none.
    const RoomValues* room(int64_t roomNo) const;
    // W × H × count of every window of the room facing `direction`, in table order.
    const std::vector<double>& windowAreas(int64_t roomNo, const std::string& direction) const;
    // W × H of every skylight of the room, in table order.
    const std::vector<double>& skylightAreas(int64_t roomNo) const;

private:
    std::unordered_map<int64_t, RoomValues> rooms_;
    std::map<std::pair<int64_t, std::string>, std::vector<double>> windows_;
    std::unordered_map<int64_t, std::vector<double>> skylights_;
};

}  // namespace qinglan
