#include "cooling/results/result_columns.h"

#include "store/numbers.h"

namespace qinglan {

const std::vector<ResultColumn>& coolingResultColumns() {
    static const std::vector<ResultColumn> columns = {
        {"RoomNo", "房间编号", -1, true},
        {"RoomName", " 房间名称", -1, false},
        {"RoomArea", "房间面积", 1, true},
        {"RoomT", "室内温度", 1, true},
        {"RoomRH", "相对湿度", 1, true},
        {"FreshAir", " 新风量", 1, false},
        {"LoadAir", "新风负荷", 1, false},
        {"LoadW", " 湿负荷", 1, false},
        {"LatentLoad", "潜热负荷", 1, false},
        {"SensibleLoad", "显热负荷", 1, false},
        {"LoadMaxTime", "出现时间", -1, true},
        {"LoadMax", "最大负荷", 1, false},
        {"LoadperM", "单位负荷", 2, false},
        {"LoadMax_fresh", "最大负荷(新)", 2, false},
        {"LoadPerM_fresh", "单位负荷(新)", 2, false},
    };
    return columns;
}

std::string cellText(const Row& row, const ResultColumn& column) {
    if (row.isEmpty(column.field)) return "";
    const Value& v = row.value(column.field);
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    if (std::holds_alternative<int64_t>(v)) return std::to_string(std::get<int64_t>(v));
    const double d = row.real(column.field);
    return column.decimals < 0 ? formatGeneral(d) : formatFixed(d, column.decimals);
}

}  // namespace qinglan
