#include "params/system_record.h"

namespace qinglan {

SystemRecord SystemRecord::defaults() {
    SystemRecord r;
    r.Orientation = "东";
    r.GroundType = 3;
    r.ClarityGrade = 4;
    r.GlassIndex = 1.515;
    r.GlassExtinction = 0.04574;
    r.AlphaOut = 18.6;
    r.AlphaIn = 8.7;
    r.WallColour = 1;
    r.RoofColour = 1;
    r.FurnitureType = 2;
    r.RoomStructure = 1;
    r.FloorType = 2;
    r.EquipSimultaneity = 0.7;
    r.EquipUtilisation = 0.8;
    r.EquipPowerRatio = 0.5;
    r.EquipVentFactor = 0.8;
    r.EquipInputFactor = 0.7;
    r.MotorEfficiency = 0.8;
    r.EquipPlacement = 1;
    return r;
}

const Layout<SystemRecord>& SystemRecord::layout() {
    static const Layout<SystemRecord> fields = {
        {"Province", 0, &SystemRecord::Province, 20},
        {"City", 21, &SystemRecord::City, 20},
        {"BuildingName", 42, &SystemRecord::BuildingName, 50},
        {"TotalArea", 96, &SystemRecord::TotalArea},
        {"FloorHeight", 104, &SystemRecord::FloorHeight},
        {"FloorCount", 112, &SystemRecord::FloorCount},
        {"Orientation", 120, &SystemRecord::Orientation, 6},
        {"BuildingType", 127, &SystemRecord::BuildingType, 20},
        {"GroundType", 148, &SystemRecord::GroundType},
        {"ClarityGrade", 152, &SystemRecord::ClarityGrade},
        {"GlassIndex", 160, &SystemRecord::GlassIndex},
        {"GlassExtinction", 168, &SystemRecord::GlassExtinction},
        {"AlphaOut", 176, &SystemRecord::AlphaOut},
        {"AlphaIn", 184, &SystemRecord::AlphaIn},
        {"WallColour", 192, &SystemRecord::WallColour},
        {"RoofColour", 196, &SystemRecord::RoofColour},
        {"FurnitureType", 200, &SystemRecord::FurnitureType},
        {"RoomStructure", 204, &SystemRecord::RoomStructure},
        {"FloorType", 208, &SystemRecord::FloorType},
        {"ShadeL", 216, &SystemRecord::ShadeL},
        {"ShadeM", 224, &SystemRecord::ShadeM},
        {"ShadeF", 232, &SystemRecord::ShadeF},
        {"ShadeG", 240, &SystemRecord::ShadeG},
        {"EquipSimultaneity", 248, &SystemRecord::EquipSimultaneity},
        {"EquipUtilisation", 256, &SystemRecord::EquipUtilisation},
        {"EquipPowerRatio", 264, &SystemRecord::EquipPowerRatio},
        {"EquipVentFactor", 272, &SystemRecord::EquipVentFactor},
        {"EquipInputFactor", 280, &SystemRecord::EquipInputFactor},
        {"MotorEfficiency", 288, &SystemRecord::MotorEfficiency},
        {"EquipPlacement", 296, &SystemRecord::EquipPlacement},
        {"SafetyFactor", 304, &SystemRecord::SafetyFactor},
    };
    return fields;
}

}  // namespace qinglan
