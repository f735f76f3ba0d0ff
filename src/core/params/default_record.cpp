#include "params/default_record.h"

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

const Layout<DefaultRecord>& DefaultRecord::layout() {
    static const Layout<DefaultRecord> fields = {
        {"WallK", 0, &DefaultRecord::WallK},
        {"InnerWallK", 8, &DefaultRecord::InnerWallK},
        {"WallType", 16, &DefaultRecord::WallType, 4},
        {"RoofK", 24, &DefaultRecord::RoofK},
        {"RoofType", 32, &DefaultRecord::RoofType, 4},
        {"WindowSpec", 37, &DefaultRecord::WindowSpec, 16},
        {"WindowHeight", 56, &DefaultRecord::WindowHeight},
        {"WindowWidth", 64, &DefaultRecord::WindowWidth},
        {"GlassThickness", 72, &DefaultRecord::GlassThickness},
        {"WindowType", 80, &DefaultRecord::WindowType, 16},
        {"InnerShade", 97, &DefaultRecord::InnerShade, 16},
        {"OuterShade", 114, &DefaultRecord::OuterShade, 16},
        {"DesignTemp", 136, &DefaultRecord::DesignTemp},
        {"DesignRH", 144, &DefaultRecord::DesignRH},
        {"FreshAirRate", 152, &DefaultRecord::FreshAirRate},
        {"PeopleDensity", 160, &DefaultRecord::PeopleDensity},
        {"PeopleIn", 168, &DefaultRecord::PeopleIn},
        {"PeopleOut", 176, &DefaultRecord::PeopleOut},
        {"ClusterFactor", 184, &DefaultRecord::ClusterFactor},
        {"Labour", 192, &DefaultRecord::Labour, 10},
        {"LightPower", 208, &DefaultRecord::LightPower},
        {"LightOn", 216, &DefaultRecord::LightOn},
        {"LightOff", 224, &DefaultRecord::LightOff},
        {"LampType", 232, &DefaultRecord::LampType, 12},
        {"EquipType", 245, &DefaultRecord::EquipType, 10},
        {"EquipOn", 256, &DefaultRecord::EquipOn},
        {"EquipOff", 264, &DefaultRecord::EquipOff},
    };
    return fields;
}

}  // namespace qinglan
