#include "heating/surface_walk.h"

#include <fmt/format.h>

#include "base/room_numbers.h"
#include "heating/envelope_losses.h"
#include "surfaces/directions.h"

namespace qinglan {

namespace {

// A long list is cut so that the message stays readable.
std::string listed(const std::vector<std::string>& items) {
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
    if (in.kind == HeatRunKind::AcHeating) freshAir_.emplace(in, report);
}

bool SurfaceWalk::add(const SurfaceRow& row) {
    bool ac = in_.kind == HeatRunKind::AcHeating;
    bool counted = (row.FaceNo >= face::ExternalWall && row.FaceNo <= face::InternalWall) ||
                   (ac && row.FaceNo >= face::People && row.FaceNo <= face::Equipment);
    if (!counted) return true;
    const SurfaceRow* roomRow = index_.room(row.RoomNo);
    if (!roomRow) {
        skip(row, "没有房间数据");
        return true;
    }
    RoomConditions room = RoomConditions::of(*roomRow);
    LoadCalRow load = LoadCalRow::of(room);
    switch (row.FaceNo) {
        case face::ExternalWall:
            if (!isDirectionName(row.Direction)) {
                skip(row, "朝向不在列表中");
                return true;
            }
            load.Wall = wallLoss(row, room, in_, index_);
            break;
        case face::ExternalWindow:
            return addWindow(row, room);
        case face::Roof:
            load.Proof = roofLoss(row, room, in_);
            break;
        case face::InternalWall:
            load.Room_near = internalWallLoss(row, room, in_);
            break;
        case face::People:
            return addPeople(row, room);
        case face::Lighting:
            addGain(row, room, lightingHeatOf(row), &LoadCalRow::Outdoor_L);
            return true;
        case face::Equipment:
            addGain(row, room, equipmentHeatOf(row, in_.system), &LoadCalRow::Outdoor_C);
            return true;
    }
    loads_.push_back(std::move(load));
    return true;
}

bool SurfaceWalk::addWindow(const SurfaceRow& row, const RoomConditions& room) {
    if (floorOf(row.RoomNo) > in_.N) {
        report_.error("房间编号所表示的层数大于所设定的建筑物总层数！");
        return false;
    }
    if (!isDirectionName(row.Direction) || !jointExponent(row.Type1)) {
        skip(row, "朝向或窗户类型不在列表中");
        return true;
    }
    auto loss = windowLoss(row, room, in_, index_);
    LoadCalRow load = LoadCalRow::of(room);
    load.Window = loss.transmission;
    load.Window_L = computesInfiltration(in_.kind, in_.options) ? loss.infiltration : 0;
    loads_.push_back(std::move(load));
    return true;
}

bool SurfaceWalk::addPeople(const SurfaceRow& row, const RoomConditions& room) {
    auto fresh = freshAir_->of(row, room);
    if (!fresh) return false;
    addGain(row, room, peopleHeatOf(row, room), &LoadCalRow::Outdoor);
    loads_.back().Wall_ladder = fresh->volume;
    loads_.back().Door_home = fresh->load;
    return true;
}

// Internal heat is subtracted only when asked for; otherwise it counts 0.
void SurfaceWalk::addGain(const SurfaceRow& row, const RoomConditions& room, std::optional<double> heat,
                          double LoadCalRow::*field) {
    LoadCalRow load = LoadCalRow::of(room);
    if (in_.options.internalGains) {
        if (!heat) uncountedGains_.push_back(rowName(row));
        load.*field = heat ? -*heat : 0;
    }
    loads_.push_back(std::move(load));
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
