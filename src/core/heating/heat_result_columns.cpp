/*
 * Defines the grid columns for stored heat results, one fixed list for each kind of run. Both
 * lists share their first ten columns and the closing total and index; the AC list puts five more
 * in between.
 */
#include "heating/heat_result_columns.h"

namespace qinglan {

namespace {

constexpr auto L = CellAlignment::Left, C = CellAlignment::Centre, R = CellAlignment::Right;

// A stored load, editable in the grid.
TableColumn load(const char* field, const char* caption, int width, int decimals = 1) {
    return {field, caption, decimals, R, width, true};
}

}  // namespace

const std::vector<TableColumn>& heatResultColumns(HeatRunKind kind) {
    // Unlike the other columns, this one does not set the editable flag; editHeatResult refuses
    // the field as well.
    const TableColumn roomNo{"RoomNo", "房间编号", -1, C, 8};
    const TableColumn roomName{"RoomName", "  房间名称", -1, L, 14, true};
    // Built once, on first use, so the returned reference stays valid between calls.
    static const std::vector<TableColumn> heating = {
        roomNo,                          roomName,                          load("Room_T", "室温", 4),
        load("RoomArea", "房间面积", 6), load("Wall", "  外墙", 8),         load("Window", "外窗传热", 7),
        load("Window_L", "外窗渗风", 7), load("Room_near", " 邻室", 7),     load("Proof", "  屋面", 8),
        load("Ground", "  地面", 8),     load("Totel", "   总计", 0),       load("LoadPerM", " 热指标", 8),
    };
    // The captions give the meaning here, not the field names: Wall_ladder holds the fresh air
    // volume, Door_home its load, and the three Outdoor fields people, lighting and equipment.
    static const std::vector<TableColumn> ac = {
        roomNo,                          roomName,                          load("Room_T", "室温", 4),
        load("RoomArea", "房间面积", 6), load("Wall", "  外墙", 8),         load("Window", "外窗传热", 7),
        load("Window_L", "外窗渗风", 7), load("Room_near", " 邻室", 7),     load("Proof", "  屋面", 8),
        load("Ground", "  地面", 8),     load("Wall_ladder", "新风量", 6, 0), load("Door_home", "新风负荷", 7),
        load("Outdoor", "  人员", 8),    load("Outdoor_L", "  灯光", 8),    load("Outdoor_C", "  设备", 8),
        load("Totel", "   总计", 0),     load("LoadPerM", " 热指标", 8),
    };
    return kind == HeatRunKind::SpaceHeating ? heating : ac;
}

}  // namespace qinglan
