/*
 * Supplies the starting values of the default values record and the table that ties each member to
 * its place in the 272 bytes. Code that walks the layout, such as the defaults dialog's load and
 * save, handles fields by name and type from this table alone, so a field missing here would be
 * neither shown nor stored.
 */
#include "params/default_record.h"

namespace qinglan {

// WallK, InnerWallK and RoofK stay 0 and WindowSpec stays empty, as the member initialisers leave
// them. The shading texts are the stored forms from the option lists, for example "无外遮阳" and not
// its caption "无".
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

// Offsets are fixed by the file format and must not be moved. A text takes one byte more than its
// capacity: InnerShade at 97 with capacity 16 ends where OuterShade begins, 97 + 17 = 114. Reals
// start at multiples of 8, which leaves gaps after some texts, and the last one ends at 264 + 8 =
// 272, the record's size. Entries for reals carry a kind and a label, entries for texts a
// capacity.
const Layout<DefaultRecord>& DefaultRecord::layout() {
    static const Layout<DefaultRecord> fields = {
        {"WallK", 0, &DefaultRecord::WallK, FieldKind::UValue, "外墙传热系数"},
        {"InnerWallK", 8, &DefaultRecord::InnerWallK, FieldKind::UValue, "内墙传热系数"},
        {"WallType", 16, &DefaultRecord::WallType, 4},
        {"RoofK", 24, &DefaultRecord::RoofK, FieldKind::UValue, "屋面传热系数"},
        {"RoofType", 32, &DefaultRecord::RoofType, 4},
        {"WindowSpec", 37, &DefaultRecord::WindowSpec, 16},
        {"WindowHeight", 56, &DefaultRecord::WindowHeight, FieldKind::Length, "窗高"},
        {"WindowWidth", 64, &DefaultRecord::WindowWidth, FieldKind::Length, "窗宽"},
        {"GlassThickness", 72, &DefaultRecord::GlassThickness, FieldKind::GlassThickness, "玻璃厚度"},
        {"WindowType", 80, &DefaultRecord::WindowType, 16},
        {"InnerShade", 97, &DefaultRecord::InnerShade, 16},
        {"OuterShade", 114, &DefaultRecord::OuterShade, 16},
        {"DesignTemp", 136, &DefaultRecord::DesignTemp, FieldKind::Temperature, "室内设计温度"},
        {"DesignRH", 144, &DefaultRecord::DesignRH, FieldKind::RelativeHumidity, "室内相对湿度"},
        {"FreshAirRate", 152, &DefaultRecord::FreshAirRate, FieldKind::FreshAirRate, "新风标准"},
        {"PeopleDensity", 160, &DefaultRecord::PeopleDensity, FieldKind::PeopleDensity, "人员密度"},
        {"PeopleIn", 168, &DefaultRecord::PeopleIn, FieldKind::Hour, "上班时间"},
        {"PeopleOut", 176, &DefaultRecord::PeopleOut, FieldKind::Hour, "下班时间"},
        {"ClusterFactor", 184, &DefaultRecord::ClusterFactor, FieldKind::Fraction, "群集系数"},
        {"Labour", 192, &DefaultRecord::Labour, 10},
        {"LightPower", 208, &DefaultRecord::LightPower, FieldKind::PowerDensity, "照明功率密度"},
        {"LightOn", 216, &DefaultRecord::LightOn, FieldKind::Hour, "开灯时间"},
        {"LightOff", 224, &DefaultRecord::LightOff, FieldKind::Hour, "关灯时间"},
        {"LampType", 232, &DefaultRecord::LampType, 12},
        {"EquipType", 245, &DefaultRecord::EquipType, 10},
        {"EquipOn", 256, &DefaultRecord::EquipOn, FieldKind::Hour, "开机时间"},
        {"EquipOff", 264, &DefaultRecord::EquipOff, FieldKind::Hour, "关机时间"},
    };
    return fields;
}

}  // namespace qinglan
