// The air systems of a project as its table AirSystem stores them: one row per
// system with the rooms it serves and its settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qinglan {

enum class SystemType {
    PrimaryReturn = 1,  // 一次回风全空气系统
    FanCoil = 2,        // 风机盘管加新风
    OutdoorAir = 3,     // 全新风直流
};

enum class SupplyMode {
    DeltaT = 1,    // by the supply temperature difference 送风温差
    DewPoint = 2,  // by the coil leaving relative humidity 机器露点
};

// The Chinese name of a type, and the key qtz and the interchange file use.
std::string typeName(SystemType type);
std::string typeKey(SystemType type);
std::string modeName(SupplyMode mode);
std::string modeKey(SupplyMode mode);

// Settings a new system starts from.
inline constexpr double defaultDeltaT = 8;       // K
inline constexpr double defaultLeavingRH = 90;   // %
inline constexpr double defaultMinAirChanges = 5;  // h⁻¹

struct AirSystem {
    std::string name;
    SystemType type = SystemType::PrimaryReturn;
    std::string rooms;   // ranges of room numbers as typed, "1001-1010,1012"
    std::string floors;  // ranges of floors as typed, "2-3"
    std::vector<int64_t> roomList;  // the rooms the ranges held when the system was stored
    SupplyMode mode = SupplyMode::DeltaT;
    double deltaT = defaultDeltaT;
    double leavingRH = defaultLeavingRH;
    double minAirChanges = defaultMinAirChanges;
    // 0: the rooms' own fresh air; otherwise the fraction of the supply air.
    double freshAirFraction = 0;
    double fanRise = 0;  // K
};

// Every system of the table; none when the file is missing (a project made
// before systems existed). Throws StoreError on a damaged table.
std::vector<AirSystem> readAirSystems(const std::filesystem::path& file);
// Replaces the table's rows by these, in one transaction; creates the file
// when it is missing. Throws StoreError.
void writeAirSystems(const std::filesystem::path& file, const std::vector<AirSystem>& systems);

}  // namespace qinglan
