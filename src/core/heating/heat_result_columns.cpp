#include "heating/heat_result_columns.h"

namespace qinglan {

const std::vector<HeatResultColumn>& heatResultColumns(HeatRunKind kind) {
    static const std::vector<HeatResultColumn> heating = {
        {"RoomNo", "房间编号", 8, -1, true}, {"RoomName", "  房间名称", 14, -1}, {"Room_T", "室温", 4, 1},
        {"RoomArea", "房间面积", 6, 1},      {"Wall", "  外墙", 8, 1},         {"Window", "外窗传热", 7, 1},
        {"Window_L", "外窗渗风", 7, 1},      {"Room_near", " 邻室", 7, 1},     {"Proof", "  屋面", 8, 1},
        {"Ground", "  地面", 8, 1},          {"Totel", "   总计", 0, 1},       {"LoadPerM", " 热指标", 8, 1},
    };
    static const std::vector<HeatResultColumn> ac = {
        {"RoomNo", "房间编号", 8, -1, true}, {"RoomName", "  房间名称", 14, -1}, {"Room_T", "室温", 4, 1},
        {"RoomArea", "房间面积", 6, 1},      {"Wall", "  外墙", 8, 1},         {"Window", "外窗传热", 7, 1},
        {"Window_L", "外窗渗风", 7, 1},      {"Room_near", " 邻室", 7, 1},     {"Proof", "  屋面", 8, 1},
        {"Ground", "  地面", 8, 1},          {"Wall_ladder", "新风量", 6, 0},  {"Door_home", "新风负荷", 7, 1},
        {"Outdoor", "  人员", 8, 1},         {"Outdoor_L", "  灯光", 8, 1},    {"Outdoor_C", "  设备", 8, 1},
        {"Totel", "   总计", 0, 1},          {"LoadPerM", " 热指标", 8, 1},
    };
    return kind == HeatRunKind::SpaceHeating ? heating : ac;
}

}  // namespace qinglan
