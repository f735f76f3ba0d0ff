/*
 * Adds, changes and deletes air systems from typed texts, and finds the rooms that none of them
 * serves. Each change reads the whole table, checks its input against it and writes the whole
 * table back, so a failed check leaves the stored table untouched. Checking stops at the first
 * error, which goes to the reporter. Typed ranges are resolved to room numbers when a system is
 * stored, and that list, not the ranges, decides which system a room belongs to.
 */
#include "systems/system_editing.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/control_characters.h"
#include "base/numbers.h"
#include "base/room_numbers.h"
#include "store/store_error.h"
#include "surfaces/surface_rows.h"
#include "systems/number_ranges.h"

namespace qinglan {

namespace {

std::string numberText(double v) { return formatGeneral(v); }

// A number of the settings within its limits; the message names the box.
std::optional<double> settingOf(const std::string& typed, const char* what, double min, double max, bool minIncluded,
                                Reporter& report) {
    // An empty box is caught before parsing so that the message can name it; a parse error is
    // passed on in the parser's own words.
    if (trim(typed).empty()) {
        report.error(fmt::format("{}不能为空！", what));
        return std::nullopt;
    }
    auto v = parseReal(typed);
    if (!v) {
        report.error(v.error());
        return std::nullopt;
    }
    // The upper limit is itself allowed, the lower one only with minIncluded: a temperature
    // difference between 0 and 30 refuses 0 and accepts 30.
    if ((minIncluded ? *v < min : *v <= min) || *v > max) {
        report.error(fmt::format("{}应在{}{}至{}之间！", what, minIncluded ? "" : "大于", numberText(min), numberText(max)));
        return std::nullopt;
    }
    return *v;
}

std::optional<double> freshAirOf(const std::string& typed, Reporter& report) {
    // Zero is the stored mark for the rooms' own fresh air, so a typed 0 is refused by the
    // excluded lower limit below, while 0.3 is taken as 30 % of the supply air.
    if (trim(typed) == "rooms" || trim(typed).empty()) return 0.0;
    return settingOf(typed, "新风比", 0, 1, false, report);
}

// The rooms of the surfaces table within the ranges, each once, ascending.
std::vector<int64_t> roomsWithin(const std::filesystem::path& facec, const std::vector<NumberRange>& rooms,
                                 const std::vector<NumberRange>& floors) {
    std::set<int64_t> found;
    // A room is taken when its number or its floor matches, so the two boxes add to each other
    // instead of narrowing the choice.
    for (const auto& row : readSurfaceRows(facec))
        if (row.FaceNo == face::RoomRow && (anyContains(rooms, row.RoomNo) || anyContains(floors, floorOf(row.RoomNo))))
            found.insert(row.RoomNo);
    return {found.begin(), found.end()};
}

// The system the texts describe, checked in the order of the dialog's boxes.
std::optional<AirSystem> systemOf(const ProjectContext& project, const SystemTexts& texts,
                                  const std::vector<AirSystem>& others, Reporter& report) {
    // The list of others must leave out a system being edited, or its own name and rooms would
    // count as taken. The failing returns use the comma operator: the left side reports, the right
    // side gives the empty result.
    AirSystem s;
    s.name = std::string(trim(texts.name));
    if (s.name.empty()) return report.error("系统名称不能为空！"), std::nullopt;
    if (holdsControlCharacter(s.name)) return report.error(controlCharacterMessage("系统名称")), std::nullopt;
    for (const auto& o : others)
        if (o.name == s.name) return report.error(fmt::format("已有名为“{}”的系统！", s.name)), std::nullopt;
    s.type = texts.type;
    auto rooms = parseRanges(texts.rooms, "房间范围");
    if (!rooms) return report.error(rooms.error()), std::nullopt;
    auto floors = parseRanges(texts.floors, "楼层范围");
    if (!floors) return report.error(floors.error()), std::nullopt;
    // An empty text parses to no range without an error, so two empty boxes need a check of their
    // own.
    if (rooms->empty() && floors->empty()) return report.error("请输入系统所服务的房间范围或楼层范围！"), std::nullopt;
    s.rooms = std::string(trim(texts.rooms));
    s.floors = std::string(trim(texts.floors));
    s.mode = texts.mode;
    // Every setting is checked whatever the mode: the temperature difference must be valid even
    // for a system that supplies by coil leaving humidity.
    auto deltaT = settingOf(texts.deltaT, "送风温差", 0, 30, false, report);
    if (!deltaT) return std::nullopt;
    auto leavingRH = settingOf(texts.leavingRH, "机器露点相对湿度", 50, 100, true, report);
    if (!leavingRH) return std::nullopt;
    auto minAirChanges = settingOf(texts.minAirChanges, "最小换气次数", 0, 100, true, report);
    if (!minAirChanges) return std::nullopt;
    auto freshAir = freshAirOf(texts.freshAir, report);
    if (!freshAir) return std::nullopt;
    auto fanRise = settingOf(texts.fanRise, "风机温升", 0, 5, true, report);
    if (!fanRise) return std::nullopt;
    s.deltaT = *deltaT;
    s.leavingRH = *leavingRH;
    s.minAirChanges = *minAirChanges;
    s.freshAirFraction = *freshAir;
    s.fanRise = *fanRise;

    // The surfaces table is read only once all texts have passed. The ranges become room numbers
    // here, so a room created later within them joins the system only when it is stored again.
    s.roomList = roomsWithin(project.paths.facec, *rooms, *floors);
    if (s.roomList.empty()) return report.error("所给范围内没有房间！"), std::nullopt;
    // Comparing resolved rooms finds overlaps the range texts hide, such as a room given by number
    // in one system and through its floor in another.
    for (int64_t room : s.roomList)
        for (const auto& o : others)
            if (std::find(o.roomList.begin(), o.roomList.end(), room) != o.roomList.end())
                return report.error(fmt::format("房间{}已属于系统“{}”，一个房间只能属于一个系统！", room, o.name)),
                       std::nullopt;
    return s;
}

std::vector<AirSystem>::iterator named(std::vector<AirSystem>& systems, const std::string& name) {
    // Only the sought name is trimmed, as systemOf trims names before they are stored. The result
    // is end() when no system matches.
    return std::find_if(systems.begin(), systems.end(), [&](const AirSystem& s) { return s.name == trim(name); });
}

}  // namespace

SystemTexts textsOf(const AirSystem& s) {
    SystemTexts t;
    t.name = s.name;
    t.type = s.type;
    t.rooms = s.rooms;
    t.floors = s.floors;
    t.mode = s.mode;
    t.deltaT = numberText(s.deltaT);
    t.leavingRH = numberText(s.leavingRH);
    t.minAirChanges = numberText(s.minAirChanges);
    // freshAirOf reads this word back as 0; the number 0 itself would be refused when the texts
    // are stored again.
    t.freshAir = s.freshAirFraction > 0 ? numberText(s.freshAirFraction) : "rooms";
    t.fanRise = numberText(s.fanRise);
    return t;
}

Result addSystem(const ProjectContext& project, const SystemTexts& texts, Reporter& report) {
    // Reading and writing both happen inside the lambda, so a StoreError from either arises under
    // stopOnStoreError.
    return stopOnStoreError(report, [&] {
        auto systems = readAirSystems(project.paths.airSystems);
        auto added = systemOf(project, texts, systems, report);
        // systemOf has already reported the reason, so no second message is given.
        if (!added) return Result::stopped();
        systems.push_back(std::move(*added));
        writeAirSystems(project.paths.airSystems, systems);
        return Result::done();
    });
}

Result editSystem(const ProjectContext& project, const std::string& name, const SystemTexts& texts, Reporter& report) {
    return stopOnStoreError(report, [&] {
        auto systems = readAirSystems(project.paths.airSystems);
        auto it = named(systems, name);
        if (it == systems.end()) return report.error(fmt::format("没有名为“{}”的系统！", trim(name)));
        // An index, unlike the iterator, serves both vectors: it removes this system from the copy
        // used for the checks and puts the changed one back in its old place. With A, B and C
        // stored and B edited, it is 1 and the others are A and C.
        const size_t at = static_cast<size_t>(it - systems.begin());
        std::vector<AirSystem> others = systems;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(at));
        auto changed = systemOf(project, texts, others, report);
        if (!changed) return Result::stopped();
        systems[at] = std::move(*changed);
        writeAirSystems(project.paths.airSystems, systems);
        return Result::done();
    });
}

Result deleteSystem(const ProjectContext& project, const std::string& name, Reporter& report) {
    return stopOnStoreError(report, [&] {
        auto systems = readAirSystems(project.paths.airSystems);
        auto it = named(systems, name);
        if (it == systems.end()) return report.error(fmt::format("没有名为“{}”的系统！", trim(name)));
        // Once the table is written, the rooms of this system are free for another, since
        // membership rests on the stored room lists alone.
        systems.erase(it);
        writeAirSystems(project.paths.airSystems, systems);
        return Result::done();
    });
}

std::vector<int64_t> roomsInNoSystem(const ProjectContext& project) {
    std::set<int64_t> listed;
    // There is no stopOnStoreError here, so a StoreError reaches the caller. A missing systems
    // file reads as no systems, and then every room is returned.
    for (const auto& s : readAirSystems(project.paths.airSystems)) listed.insert(s.roomList.begin(), s.roomList.end());
    std::set<int64_t> rooms;
    for (const auto& row : readSurfaceRows(project.paths.facec))
        if (row.FaceNo == face::RoomRow && !listed.count(row.RoomNo)) rooms.insert(row.RoomNo);
    return {rooms.begin(), rooms.end()};
}

}  // namespace qinglan
