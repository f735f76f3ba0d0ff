#include "cooling/results/result_columns.h"

namespace qinglan {

const std::vector<TableColumn>& coolingResultColumns() {
    constexpr auto L = CellAlignment::Left, C = CellAlignment::Centre, R = CellAlignment::Right;
    // Widths in characters, set here rather than measured over every row of
    // the grid: wide enough for the caption and the numbers of a large room.
    static const std::vector<TableColumn> columns = {
        {"RoomNo", "房间编号", -1, C, 8},
        {"RoomName", " 房间名称", -1, L, 20},
        {"RoomArea", "房间面积", 1, C, 9},
        {"RoomT", "室内温度", 1, C, 9},
        {"RoomRH", "相对湿度", 1, C, 9},
        {"FreshAir", " 新风量", 1, R, 9},
        {"LoadAir", "新风负荷", 1, R, 10},
        {"LoadW", " 湿负荷", 1, R, 9},
        {"LatentLoad", "潜热负荷", 1, R, 10},
        {"SensibleLoad", "显热负荷", 1, R, 10},
        {"LoadMaxTime", "出现时间", -1, C, 9},
        {"LoadMax", "最大负荷", 1, R, 10},
        {"LoadperM", "单位负荷", 2, R, 9},
        {"LoadMax_fresh", "最大负荷(新)", 2, R, 13},
        {"LoadPerM_fresh", "单位负荷(新)", 2, R, 13},
    };
    return columns;
}

}  // namespace qinglan
