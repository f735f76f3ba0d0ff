#include "cooling/results/result_columns.h"

namespace qinglan {

const std::vector<TableColumn>& coolingResultColumns() {
    constexpr auto L = CellAlignment::Left, C = CellAlignment::Centre, R = CellAlignment::Right;
    static const std::vector<TableColumn> columns = {
        {"RoomNo", "房间编号", -1, C},
        {"RoomName", " 房间名称", -1, L},
        {"RoomArea", "房间面积", 1, C},
        {"RoomT", "室内温度", 1, C},
        {"RoomRH", "相对湿度", 1, C},
        {"FreshAir", " 新风量", 1, R},
        {"LoadAir", "新风负荷", 1, R},
        {"LoadW", " 湿负荷", 1, R},
        {"LatentLoad", "潜热负荷", 1, R},
        {"SensibleLoad", "显热负荷", 1, R},
        {"LoadMaxTime", "出现时间", -1, C},
        {"LoadMax", "最大负荷", 1, R},
        {"LoadperM", "单位负荷", 2, R},
        {"LoadMax_fresh", "最大负荷(新)", 2, R},
        {"LoadPerM_fresh", "单位负荷(新)", 2, R},
    };
    return columns;
}

}  // namespace qinglan
