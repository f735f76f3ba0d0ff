/*
 * Turns each counted surface row into one load row, choosing the formula by the row's input type.
 * add() is called per row in table order; loads() then holds the rows for summing, and
 * warnAboutUncountedRows() reports what was left out. Unusable rows are collected and the walk
 * goes on, whereas a window above the top floor or a failed fresh-air state stops it.
 */
#include "heating/surface_walk.h"

#include <fmt/format.h>

#include "base/overloaded.h"
#include "base/room_numbers.h"
#include "heating/envelope_losses.h"
#include "surfaces/directions.h"

namespace qinglan {

namespace {

// A long list is cut so that the message stays readable.
std::string listed(const std::vector<std::string>& items) {
    // With 12 items the first ten are shown, followed by ……共12行.
    constexpr size_t shown = 10;
    std::string text;
    for (size_t i = 0; i < items.size() && i < shown; ++i) text += (i ? "；" : "") + items[i];
    if (items.size() > shown) text += fmt::format("……共{}行", items.size());
    return text;
}

std::string rowName(const SurfaceRow& row) { return fmt::format("房间{}的{}", row.RoomNo, kindName(row.FaceNo)); }

}  // namespace

SurfaceWalk::SurfaceWalk(const HeatInputs& in, const SurfaceIndex& index, Reporter& report)
    : in_(in), index_(index), report_(report) {
    // Exists only for the AC heat load, the one run kind for which counts() admits people rows.
    if (in.kind == HeatRunKind::AcHeating) freshAir_.emplace(in, report);
}

bool SurfaceWalk::add(const SurfaceRow& row) {
    // Kinds this run does not count are passed over without a warning, unlike the rows given to
    // skip().
    if (!counts(row.FaceNo)) return true;
    const RoomInput* roomRow = index_.room(row.RoomNo);
    if (!roomRow) {
        skip(row, "没有房间数据");
        return true;
    }
    // Checked first because every formula below needs the room's conditions, and room aggregation
    // later looks up the same room row.
    const RoomConditions room = RoomConditions::of(row.RoomNo, *roomRow);
    const SurfaceInput input = inputOf(row);
    // The lambdas must all return bool; false from any of them ends the run.
    return std::visit(
        Overloaded{
            [&](const WallInput& wall) {
                if (!isDirectionName(wall.direction)) {
                    skip(row, "朝向不在列表中");
                    return true;
                }
                return addLoss(room, &LoadCalRow::Wall, wallLoss(wall, room, in_, index_));
            },
            [&](const WindowInput& window) { return addWindow(row, window, room); },
            [&](const RoofInput& roof) { return addLoss(room, &LoadCalRow::Proof, roofLoss(roof, room, in_)); },
            [&](const InternalWallInput& wall) {
                return addLoss(room, &LoadCalRow::Room_near, internalWallLoss(wall, room, in_));
            },
            [&](const PeopleInput& people) { return addPeople(row, people, room); },
            [&](const LightingInput& lighting) {
                return addGain(row, room, lightingHeatOf(lighting), &LoadCalRow::Outdoor_L);
            },
            [&](const EquipmentInput& equipment) {
                return addGain(row, room, equipmentHeatOf(equipment, in_.system), &LoadCalRow::Outdoor_C);
            },
            [](const auto&) { return true; },
        },
        input);
}

// Walls, windows, roofs and internal walls lose heat; the AC heat load also
// counts the people, lighting and equipment of a room.
bool SurfaceWalk::counts(int64_t faceNo) const {
    const bool envelope = faceNo == WallInput::faceNo || faceNo == WindowInput::faceNo || faceNo == RoofInput::faceNo ||
                          faceNo == InternalWallInput::faceNo;
    const bool gain =
        faceNo == PeopleInput::faceNo || faceNo == LightingInput::faceNo || faceNo == EquipmentInput::faceNo;
    return envelope || (in_.kind == HeatRunKind::AcHeating && gain);
}

// The member pointer names the one load field to fill; the others stay 0.
bool SurfaceWalk::addLoss(const RoomConditions& room, double LoadCalRow::*field, double loss) {
    LoadCalRow load = LoadCalRow::of(room);
    load.*field = loss;
    loads_.push_back(std::move(load));
    return true;
}

bool SurfaceWalk::addWindow(const SurfaceRow& row, const WindowInput& window, const RoomConditions& room) {
    // An error rather than a skip: the floor number derived from the room number exceeds the
    // building's N, so no row is added and the caller must stop.
    if (floorOf(row.RoomNo) > in_.N) {
        report_.error("房间编号所表示的层数大于所设定的建筑物总层数！");
        return false;
    }
    // Both are checked before windowLoss, so it is called only with a listed direction and a
    // window type that has a joint exponent.
    if (!isDirectionName(window.direction) || !jointExponent(window.type)) {
        skip(row, "朝向或窗户类型不在列表中");
        return true;
    }
    auto loss = windowLoss(window, room, in_, index_);
    LoadCalRow load = LoadCalRow::of(room);
    load.Window = loss.transmission;
    // Transmission counts in either case; infiltration becomes 0 when the run kind and options
    // exclude it.
    load.Window_L = computesInfiltration(in_.kind, in_.options) ? loss.infiltration : 0;
    loads_.push_back(std::move(load));
    return true;
}

bool SurfaceWalk::addPeople(const SurfaceRow& row, const PeopleInput& people, const RoomConditions& room) {
    // Comes first so that a failure leaves no half-filled row behind. It runs even when internal
    // gains are switched off, since fresh air counts regardless.
    auto fresh = freshAir_->of(people, room);
    if (!fresh) return false;
    addGain(row, room, peopleHeatOf(people, room), &LoadCalRow::Outdoor);
    // Relies on addGain() having appended exactly one row, whatever its options. Wall_ladder
    // carries the volume and Door_home the load.
    loads_.back().Wall_ladder = fresh->volume;
    loads_.back().Door_home = fresh->load;
    return true;
}

// Internal heat is subtracted only when asked for; otherwise it counts 0.
bool SurfaceWalk::addGain(const SurfaceRow& row, const RoomConditions& room, std::optional<double> heat,
                          double LoadCalRow::*field) {
    // The row is appended even with heat 0, so a room that has only gains still appears in the
    // result.
    LoadCalRow load = LoadCalRow::of(room);
    if (in_.options.internalGains) {
        if (!heat) uncountedGains_.push_back(rowName(row));
        // A gain lowers the heating load, hence the minus: 468 W of people heat is stored as -468.
        // Unknown heat counts 0 and is listed for the warning, but only when gains were asked for.
        load.*field = heat ? -*heat : 0;
    }
    loads_.push_back(std::move(load));
    return true;
}

void SurfaceWalk::skip(const SurfaceRow& row, const char* reason) {
    skipped_.push_back(fmt::format("{}（{}）", rowName(row), reason));
}

void SurfaceWalk::warnAboutUncountedRows() const {
    if (!skipped_.empty()) report_.warning("以下传热面行未计算：" + listed(skipped_));
    if (!uncountedGains_.empty())
        report_.warning("以下内热源的劳动强度、灯具类型或设备布置方式不在列表中，其热量按0计算：" +
                        listed(uncountedGains_));
}

}  // namespace qinglan
