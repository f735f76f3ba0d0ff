#include "params/default_record.h"

#include "store/record_file.h"

namespace qinglan {

DefaultRecord DefaultRecord::defaults() {
    DefaultRecord r;
    r.WallType = "Ⅰ";
    r.RoofType = "Ⅰ";
    r.WindowHeight = 0.8;
    r.WindowWidth = 0.8;
    r.GlassThickness = 3;
    r.WindowType = "单层钢窗";
    r.InnerShade = "无内遮阳";
    r.OuterShade = "无外遮阳";
    r.DesignTemp = 18;
    r.DesignRH = 65;
    r.FreshAirRate = 30;
    r.PeopleDensity = 1;
    r.PeopleIn = 8;
    r.PeopleOut = 17;
    r.ClusterFactor = 0.8;
    r.Labour = "轻劳动";
    r.LightPower = 4;
    r.LightOn = 8;
    r.LightOff = 17;
    r.LampType = "明装荧光灯";
    r.EquipType = "电热设备";
    r.EquipOn = 8;
    r.EquipOff = 17;
    return r;
}

DefaultRecord DefaultRecord::fromBytes(const RecordBuffer& b) {
    DefaultRecord r;
    r.WallK = b.getReal(0);
    r.InnerWallK = b.getReal(8);
    r.WallType = b.getText(16, 4);
    r.RoofK = b.getReal(24);
    r.RoofType = b.getText(32, 4);
    r.WindowSpec = b.getText(37, 16);
    r.WindowHeight = b.getReal(56);
    r.WindowWidth = b.getReal(64);
    r.GlassThickness = b.getReal(72);
    r.WindowType = b.getText(80, 16);
    r.InnerShade = b.getText(97, 16);
    r.OuterShade = b.getText(114, 16);
    r.DesignTemp = b.getReal(136);
    r.DesignRH = b.getReal(144);
    r.FreshAirRate = b.getReal(152);
    r.PeopleDensity = b.getReal(160);
    r.PeopleIn = b.getReal(168);
    r.PeopleOut = b.getReal(176);
    r.ClusterFactor = b.getReal(184);
    r.Labour = b.getText(192, 10);
    r.LightPower = b.getReal(208);
    r.LightOn = b.getReal(216);
    r.LightOff = b.getReal(224);
    r.LampType = b.getText(232, 12);
    r.EquipType = b.getText(245, 10);
    r.EquipOn = b.getReal(256);
    r.EquipOff = b.getReal(264);
    return r;
}

RecordBuffer DefaultRecord::toBytes(const RecordBuffer& base) const {
    RecordBuffer b = base;
    b.putReal(0, WallK);
    b.putReal(8, InnerWallK);
    b.putText(16, 4, WallType);
    b.putReal(24, RoofK);
    b.putText(32, 4, RoofType);
    b.putText(37, 16, WindowSpec);
    b.putReal(56, WindowHeight);
    b.putReal(64, WindowWidth);
    b.putReal(72, GlassThickness);
    b.putText(80, 16, WindowType);
    b.putText(97, 16, InnerShade);
    b.putText(114, 16, OuterShade);
    b.putReal(136, DesignTemp);
    b.putReal(144, DesignRH);
    b.putReal(152, FreshAirRate);
    b.putReal(160, PeopleDensity);
    b.putReal(168, PeopleIn);
    b.putReal(176, PeopleOut);
    b.putReal(184, ClusterFactor);
    b.putText(192, 10, Labour);
    b.putReal(208, LightPower);
    b.putReal(216, LightOn);
    b.putReal(224, LightOff);
    b.putText(232, 12, LampType);
    b.putText(245, 10, EquipType);
    b.putReal(256, EquipOn);
    b.putReal(264, EquipOff);
    return b;
}

DefaultRecord DefaultRecord::read(const std::filesystem::path& file) { return fromBytes(readRecord(file, size)); }

void DefaultRecord::create(const std::filesystem::path& file) const { createRecordFile(file, {toBytes()}); }

}  // namespace qinglan
