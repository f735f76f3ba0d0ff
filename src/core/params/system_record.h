// The system parameter record: record 0 of a project's sys.dat, 312 bytes.
#pragma once

#include <filesystem>
#include <string>

#include "store/fixed_record.h"

namespace qinglan {

struct SystemRecord : FixedRecord<SystemRecord> {
    static constexpr size_t size = 312;

    std::string Province;      // 0, capacity 20
    std::string City;          // 21, capacity 20
    std::string BuildingName;  // 42, capacity 50
    double TotalArea = 0;      // 96
    double FloorHeight = 0;    // 104
    double FloorCount = 0;     // 112
    std::string Orientation;   // 120, capacity 6
    std::string BuildingType;  // 127, capacity 20
    int32_t GroundType = 0;    // 148
    int32_t ClarityGrade = 0;  // 152
    double GlassIndex = 0;     // 160
    double GlassExtinction = 0;
    double AlphaOut = 0;
    double AlphaIn = 0;
    int32_t WallColour = 0;    // 192
    int32_t RoofColour = 0;
    int32_t FurnitureType = 0;
    int32_t RoomStructure = 0;
    int32_t FloorType = 0;     // 208
    double ShadeL = 0;         // 216
    double ShadeM = 0;
    double ShadeF = 0;
    double ShadeG = 0;
    double EquipSimultaneity = 0;  // 248
    double EquipUtilisation = 0;
    double EquipPowerRatio = 0;
    double EquipVentFactor = 0;
    double EquipInputFactor = 0;
    double MotorEfficiency = 0;    // 288
    int32_t EquipPlacement = 0;    // 296
    double SafetyFactor = 0;       // 304

    // The natural defaults of the template asysValue.
    static SystemRecord defaults();

    // Every field by name, offset and type, in the order of the record.
    static const Layout<SystemRecord>& layout();

    bool operator==(const SystemRecord&) const = default;
};

}  // namespace qinglan
