/*
 * Turns the outcome structs of the editing operations into one-line Chinese texts, adding a clause
 * only when its count or flag is set. tellFrontKept differs: it reads the system record and warns
 * through the reporter instead of returning text.
 */
#include "surfaces/editing/editing_summaries.h"

#include <fmt/format.h>

#include "params/system_record.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

std::string copySummary(const CopyOutcome& outcome) {
    std::string text = fmt::format("复制了 {} 个房间，共 {} 行", outcome.rooms.size(), outcome.rows);
    if (!outcome.overwritten.empty()) text += fmt::format("（替换了原有的 {} 个房间）", outcome.overwritten.size());
    if (outcome.heightsAdjusted > 0) text += fmt::format("，{} 行按目标楼层层高调整了高度", outcome.heightsAdjusted);
    return text;
}

std::string deleteSummary(const DeleteOutcome& outcome) {
    return fmt::format("删除了 {} 个房间，共 {} 行", outcome.rooms.size(), outcome.rows);
}

std::string changeSummary(const ChangeOutcome& outcome, int64_t faceNo) {
    return fmt::format("修改了 {} 行{}数据（范围内共 {} 行）", outcome.changed, kindName(faceNo), outcome.selected);
}

std::string rotationSummary(const RotationOutcome& outcome) {
    // The steps are already reduced to 0 to 7, so a turn of one step counterclockwise reads as 7 *
    // 45 = 315° clockwise.
    std::string text = fmt::format("{} 行外墙和外窗顺时针旋转了 {}°", outcome.turned, outcome.steps * 45);
    if (outcome.unknown) text += fmt::format("，{} 行朝向不明未改", outcome.unknown);
    return text;
}

void tellFrontKept(const std::filesystem::path& sys, const RotationOutcome& outcome, Reporter& report) {
    // Both tests are needed: a rotation by 0 steps still counts its walls and windows as turned,
    // though none changed direction.
    if (outcome.steps == 0 || outcome.turned == 0) return;
    const std::string front = SystemRecord::read(sys).Orientation;
    if (front.empty()) return;
    report.warning(fmt::format("建筑物正面朝向仍为{}，如需修改请在建筑物概况中修改。", front));
}

std::string floorHeightSummary(const FloorHeightOutcome& outcome, const std::string& height) {
    std::string text = fmt::format("{} 行房间、外墙和内墙的高度及 {} 个楼层的层高改为 {}", outcome.surfaceRows,
                                   outcome.floorRows, height);
    if (outcome.standard) text += "，标准层高也已修改";
    return text;
}

}  // namespace qinglan
