/*
 * Holds the units, decimals and selectable columns that the heating exports share. A column may
 * stand for several result fields, and its value is their sum; the list for air conditioning is
 * derived from the one for space heating, so a change to the latter reaches both.
 */
#include "reports/heat_report_columns.h"

#include <map>

namespace qinglan {

// Fields not listed are loads and get W. The room number and name therefore need their empty
// entries, or they would be headed W too.
std::string heatUnit(const std::string& field) {
    static const std::map<std::string, std::string> units = {
        {"RoomNo", ""}, {"RoomName", ""}, {"Room_T", "℃"}, {"RoomArea", "m2"}, {"Wall_ladder", "m3/h"},
        {"LoadPerM", "W/m2"}};
    auto it = units.find(field);
    return it == units.end() ? "W" : it->second;
}

int heatDecimals(const TableColumn& column) {
    const std::string field = column.field;
    return field == "Totel" || field == "LoadPerM" ? 2 : column.decimals;
}

const std::vector<HeatSheetColumn>& heatSheetColumns(HeatRunKind kind) {
    static const std::vector<HeatSheetColumn> heating = {
        {"RoomNo", "房间编号", {"RoomNo"}, -1, true},
        {"RoomName", "房间名称", {"RoomName"}, -1, true},
        {"Totel", "房间总负荷", {"Totel"}, 2, true},
        {"RoomArea", "房间面积", {"RoomArea"}, 1, true},
        {"Room_T", "室内设计温度", {"Room_T"}, 1, true},
        {"LoadPerM", "单位面积热负荷", {"LoadPerM"}, 2, true},
        {"Wall", "外墙负荷", {"Wall"}, 1, false},
        {"Window_Total", "外窗总负荷", {"Window", "Window_L"}, 1, false},
        {"Window", "外窗传热负荷", {"Window"}, 1, false},
        {"Window_L", "外窗渗风负荷", {"Window_L"}, 1, false},
        {"Proof", "屋面负荷", {"Proof"}, 1, false},
        {"Ground", "地面负荷", {"Ground"}, 1, false},
        {"Room_near", "不等温邻室负荷", {"Room_near"}, 1, false},
    };
    // Built once from a copy of the heating list, which must be defined above it. The wall and
    // total window boxes become ticked, and five boxes are appended.
    static const std::vector<HeatSheetColumn> ac = [] {
        auto columns = heating;
        for (auto& c : columns)
            if (c.key == "Wall" || c.key == "Window_Total") c.ticked = true;
        columns.push_back({"Wall_ladder", "新风量", {"Wall_ladder"}, 0, true});
        columns.push_back({"Door_home", "新风负荷", {"Door_home"}, 1, true});
        columns.push_back({"Outdoor", "人员负荷", {"Outdoor"}, 1, false});
        columns.push_back({"Outdoor_L", "灯光负荷", {"Outdoor_L"}, 1, false});
        columns.push_back({"Outdoor_C", "设备负荷", {"Outdoor_C"}, 1, false});
        return columns;
    }();
    return kind == HeatRunKind::SpaceHeating ? heating : ac;
}

// For Window_Total, a Window of 300 and a Window_L of 120 give 420; a column of one field gives
// that field's value.
double heatSheetValue(const Row& row, const HeatSheetColumn& column) {
    double sum = 0;
    for (const auto& field : column.fields) sum += row.real(field);
    return sum;
}

}  // namespace qinglan
