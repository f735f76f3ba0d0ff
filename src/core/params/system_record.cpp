/*
 * Holds the two tables behind the system parameter record: the starting values of a new record,
 * and the layout that ties each field name to its byte offset, its member and either a text
 * capacity or a value kind with a label. The parameter dialogs and the interchange code find
 * fields by name through this layout, so changing an offset changes where a value is looked for in
 * files already written.
 */
#include "params/system_record.h"

namespace qinglan {

// Fields not set here keep their member initialisers. TotalArea, FloorHeight, FloorCount and
// SafetyFactor stay 0 and City stays empty, which buildingRequirements counts as not yet entered.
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
    // A text takes one byte more than its capacity: Province has 20 at offset 0, so City starts at
    // 21. Doubles start on a multiple of 8, which leaves gaps: BuildingName ends before 93 and
    // TotalArea starts at 96. The last field, SafetyFactor at 304, ends at 312, the record size,
    // so a further field would need a larger record.
    static const Layout<SystemRecord> fields = {
        {"Province", 0, &SystemRecord::Province, 20},
        {"City", 21, &SystemRecord::City, 20},
        {"BuildingName", 42, &SystemRecord::BuildingName, 50},
        {"TotalArea", 96, &SystemRecord::TotalArea, FieldKind::BuildingArea, "建筑面积"},
        {"FloorHeight", 104, &SystemRecord::FloorHeight, FieldKind::Length, "层高"},
        {"FloorCount", 112, &SystemRecord::FloorCount, FieldKind::Count, "楼层数"},
        {"Orientation", 120, &SystemRecord::Orientation, 6},
        {"BuildingType", 127, &SystemRecord::BuildingType, 20},
        {"GroundType", 148, &SystemRecord::GroundType, FieldKind::GroundType, "地面类型"},
        {"ClarityGrade", 152, &SystemRecord::ClarityGrade, FieldKind::ClarityGrade, "大气透明度等级"},
        {"GlassIndex", 160, &SystemRecord::GlassIndex, FieldKind::OpticalIndex, "玻璃折射率"},
        {"GlassExtinction", 168, &SystemRecord::GlassExtinction, FieldKind::OpticalIndex, "玻璃消光系数"},
        {"AlphaOut", 176, &SystemRecord::AlphaOut, FieldKind::SurfaceCoefficient, "外表面换热系数"},
        {"AlphaIn", 184, &SystemRecord::AlphaIn, FieldKind::SurfaceCoefficient, "内表面换热系数"},
        {"WallColour", 192, &SystemRecord::WallColour, FieldKind::Colour, "外墙颜色"},
        {"RoofColour", 196, &SystemRecord::RoofColour, FieldKind::Colour, "屋面颜色"},
        {"FurnitureType", 200, &SystemRecord::FurnitureType, FieldKind::FurnitureType, "家具类型"},
        {"RoomStructure", 204, &SystemRecord::RoomStructure, FieldKind::RoomStructure, "房间结构"},
        {"FloorType", 208, &SystemRecord::FloorType, FieldKind::FloorType, "地板类型"},
        {"ShadeL", 216, &SystemRecord::ShadeL, FieldKind::Length, "水平遮阳板挑出长度"},
        {"ShadeM", 224, &SystemRecord::ShadeM, FieldKind::Length, "垂直遮阳板挑出长度"},
        {"ShadeF", 232, &SystemRecord::ShadeF, FieldKind::Length, "水平遮阳板距窗边距离"},
        {"ShadeG", 240, &SystemRecord::ShadeG, FieldKind::Length, "垂直遮阳板距窗边距离"},
        {"EquipSimultaneity", 248, &SystemRecord::EquipSimultaneity, FieldKind::Factor, "同时使用系数"},
        {"EquipUtilisation", 256, &SystemRecord::EquipUtilisation, FieldKind::Factor, "利用系数"},
        {"EquipPowerRatio", 264, &SystemRecord::EquipPowerRatio, FieldKind::Factor, "平时实耗功率与设计最大功率之比"},
        {"EquipVentFactor", 272, &SystemRecord::EquipVentFactor, FieldKind::Factor, "通风保温系数"},
        {"EquipInputFactor", 280, &SystemRecord::EquipInputFactor, FieldKind::Factor, "输入功率系数"},
        {"MotorEfficiency", 288, &SystemRecord::MotorEfficiency, FieldKind::Factor, "电动机的效率"},
        {"EquipPlacement", 296, &SystemRecord::EquipPlacement, FieldKind::EquipPlacement, "设备放置方式"},
        {"SafetyFactor", 304, &SystemRecord::SafetyFactor, FieldKind::SafetyFactor, "安全系数"},
    };
    return fields;
}

}  // namespace qinglan
