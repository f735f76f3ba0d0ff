// The default values record: record 0 of a project's def.dat, 272 bytes. The
// defaults dialog rewrites the file as exactly one record (create).
#pragma once

#include <filesystem>
#include <string>

#include "store/fixed_record.h"

namespace qinglan {

struct DefaultRecord : FixedRecord<DefaultRecord> {
    static constexpr size_t size = 272;

    double WallK = 0;            // 0
    double InnerWallK = 0;       // 8
    std::string WallType;        // 16, capacity 4
    double RoofK = 0;            // 24
    std::string RoofType;        // 32, capacity 4
    std::string WindowSpec;      // 37, capacity 16
    double WindowHeight = 0;     // 56
    double WindowWidth = 0;      // 64
    double GlassThickness = 0;   // 72
    std::string WindowType;      // 80, capacity 16
    std::string InnerShade;      // 97, capacity 16
    std::string OuterShade;      // 114, capacity 16
    double DesignTemp = 0;       // 136
    double DesignRH = 0;
    double FreshAirRate = 0;
    double PeopleDensity = 0;
    double PeopleIn = 0;
    double PeopleOut = 0;
    double ClusterFactor = 0;    // 184
    std::string Labour;          // 192, capacity 10
    double LightPower = 0;       // 208
    double LightOn = 0;
    double LightOff = 0;         // 224
    std::string LampType;        // 232, capacity 12
    std::string EquipType;       // 245, capacity 10
    double EquipOn = 0;          // 256
    double EquipOff = 0;         // 264

    // The initial texts of the defaults dialog, as the template adefValue holds them.
    static DefaultRecord defaults();

    // Every field by name, offset and type, in the order of the record.
    static const Layout<DefaultRecord>& layout();

    bool operator==(const DefaultRecord&) const = default;
};

}  // namespace qinglan
