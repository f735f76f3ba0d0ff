#include "params/system_record.h"

#include "store/record_file.h"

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

SystemRecord SystemRecord::fromBytes(const RecordBuffer& b) {
    SystemRecord r;
    r.Province = b.getText(0, 20);
    r.City = b.getText(21, 20);
    r.BuildingName = b.getText(42, 50);
    r.TotalArea = b.getReal(96);
    r.FloorHeight = b.getReal(104);
    r.FloorCount = b.getReal(112);
    r.Orientation = b.getText(120, 6);
    r.BuildingType = b.getText(127, 20);
    r.GroundType = b.getInt(148);
    r.ClarityGrade = b.getInt(152);
    r.GlassIndex = b.getReal(160);
    r.GlassExtinction = b.getReal(168);
    r.AlphaOut = b.getReal(176);
    r.AlphaIn = b.getReal(184);
    r.WallColour = b.getInt(192);
    r.RoofColour = b.getInt(196);
    r.FurnitureType = b.getInt(200);
    r.RoomStructure = b.getInt(204);
    r.FloorType = b.getInt(208);
    r.ShadeL = b.getReal(216);
    r.ShadeM = b.getReal(224);
    r.ShadeF = b.getReal(232);
    r.ShadeG = b.getReal(240);
    r.EquipSimultaneity = b.getReal(248);
    r.EquipUtilisation = b.getReal(256);
    r.EquipPowerRatio = b.getReal(264);
    r.EquipVentFactor = b.getReal(272);
    r.EquipInputFactor = b.getReal(280);
    r.MotorEfficiency = b.getReal(288);
    r.EquipPlacement = b.getInt(296);
    r.SafetyFactor = b.getReal(304);
    return r;
}

RecordBuffer SystemRecord::toBytes(const RecordBuffer& base) const {
    RecordBuffer b = base;
    b.putText(0, 20, Province);
    b.putText(21, 20, City);
    b.putText(42, 50, BuildingName);
    b.putReal(96, TotalArea);
    b.putReal(104, FloorHeight);
    b.putReal(112, FloorCount);
    b.putText(120, 6, Orientation);
    b.putText(127, 20, BuildingType);
    b.putInt(148, GroundType);
    b.putInt(152, ClarityGrade);
    b.putReal(160, GlassIndex);
    b.putReal(168, GlassExtinction);
    b.putReal(176, AlphaOut);
    b.putReal(184, AlphaIn);
    b.putInt(192, WallColour);
    b.putInt(196, RoofColour);
    b.putInt(200, FurnitureType);
    b.putInt(204, RoomStructure);
    b.putInt(208, FloorType);
    b.putReal(216, ShadeL);
    b.putReal(224, ShadeM);
    b.putReal(232, ShadeF);
    b.putReal(240, ShadeG);
    b.putReal(248, EquipSimultaneity);
    b.putReal(256, EquipUtilisation);
    b.putReal(264, EquipPowerRatio);
    b.putReal(272, EquipVentFactor);
    b.putReal(280, EquipInputFactor);
    b.putReal(288, MotorEfficiency);
    b.putInt(296, EquipPlacement);
    b.putReal(304, SafetyFactor);
    return b;
}

SystemRecord SystemRecord::read(const std::filesystem::path& file) { return fromBytes(readRecord(file, size)); }

void SystemRecord::write(const std::filesystem::path& file) const {
    writeRecord(file, toBytes(readRecord(file, size)));
}

}  // namespace qinglan
