// The two cooling-load temperature reference files of the data directory,
// read once and kept for a calculation run: wall_t.dat (54 records of 24
// doubles, 192 bytes each) and Place_t.dat (the first 40 records of 168 bytes).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/hourly_series.h"

namespace qinglan {

inline constexpr size_t wallTableRecordSize = 192;
inline constexpr size_t wallTableRecords = 54;
inline constexpr size_t placeRecordSize = 168;
inline constexpr size_t placeRecords = 40;

// Orientation index of the horizontal surface (roofs); 1..8 are the
// orientation codes of the walls, 1 = 南 ... 8 = 东南.
inline constexpr int horizontalOrientation = 9;

struct PlaceCorrection {
    std::string nameBytes;          // GB2312, as stored (at most 20 bytes)
    std::string name;               // the same in UTF-8
    std::array<double, 9> classes1to4{};  // tenths of a degree, orientation index 1..9
    std::array<double, 9> classes5to6{};
};

class CltdTables {
public:
    // Reads both files of the data directory; throws StoreError naming the
    // file when one is missing or too short.
    static CltdTables load(const std::filesystem::path& dataDir);

    // typeClass 1..6, orientation 1..9; record 9 × (typeClass − 1) + (orientation − 1).
    // Throws std::out_of_range outside these ranges.
    const HourlySeries& coolingLoadTemperatures(int typeClass, int orientation) const;
    const std::vector<PlaceCorrection>& places() const { return places_; }

    // Tables already in memory (tests, the generator's checks).
    CltdTables(std::vector<HourlySeries> tables, std::vector<PlaceCorrection> places);

private:
    std::vector<HourlySeries> tables_;
    std::vector<PlaceCorrection> places_;
};

// The record of Place_t.dat for one place.
PlaceCorrection placeFromRecord(const std::vector<unsigned char>& bytes);

}  // namespace qinglan
