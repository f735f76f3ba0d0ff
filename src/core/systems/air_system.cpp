/*
 * Keeps the air systems as one table row each and supplies the display name and the key of their
 * type and mode. A file that does not exist reads as no systems and is created by the first write.
 * Reading is lenient: an unknown type code becomes PrimaryReturn and an unknown mode DeltaT.
 * Writing replaces the whole table, so the caller must pass every system, not just the changed
 * ones.
 */
#include "systems/air_system.h"

#include <sstream>

#include "store/table.h"

namespace qinglan {

namespace fs = std::filesystem;

std::string typeName(SystemType type) {
    switch (type) {
        case SystemType::PrimaryReturn: return "一次回风全空气系统";
        case SystemType::FanCoil: return "风机盘管加新风";
        case SystemType::OutdoorAir: return "全新风直流";
    }
    // Reached only by a value that is none of the enumerators. With no default case in the switch,
    // a compiler can warn when a new type lacks its name.
    return "";
}

std::string typeKey(SystemType type) {
    switch (type) {
        case SystemType::PrimaryReturn: return "primary-return";
        case SystemType::FanCoil: return "fan-coil";
        case SystemType::OutdoorAir: return "outdoor-air";
    }
    return "";
}

std::string modeName(SupplyMode mode) { return mode == SupplyMode::DeltaT ? "送风温差" : "机器露点"; }
std::string modeKey(SupplyMode mode) { return mode == SupplyMode::DeltaT ? "delta-t" : "dew-point"; }

namespace {

// The comma goes in front of every room but the first, so rooms 101 and 102 give "101,102" and an
// empty list gives an empty text.
std::string joined(const std::vector<int64_t>& rooms) {
    std::string text;
    for (int64_t r : rooms) text += (text.empty() ? "" : ",") + std::to_string(r);
    return text;
}

// Reverses joined. Empty items, as in "101,,102", are skipped, and so is an item of more than nine
// characters, which keeps std::stoll within its range. The text must hold only digits and commas,
// since std::stoll throws on an item that does not start as a number; readAirSystems tests this
// before the call.
std::vector<int64_t> split(const std::string& text) {
    std::vector<int64_t> rooms;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty() && item.size() <= 9) rooms.push_back(std::stoll(item));
    return rooms;
}

// The codes are the enumerator values that writeAirSystems stores by a cast, so these numbers and
// the enum must change together.
SystemType typeOf(int64_t code) {
    if (code == 2) return SystemType::FanCoil;
    if (code == 3) return SystemType::OutdoorAir;
    return SystemType::PrimaryReturn;
}

}  // namespace

std::vector<AirSystem> readAirSystems(const fs::path& file) {
    std::vector<AirSystem> systems;
    if (!fs::exists(file)) return systems;
    for (const Row& row : Table(file, schemas::AirSystem()).rows()) {
        AirSystem s;
        s.name = row.text("SysName");
        s.type = typeOf(row.integer("SysType"));
        s.rooms = row.text("Rooms");
        s.floors = row.text("Floors");
        // The list is ours alone; anything but digits and commas in it is damage, read as no rooms.
        const std::string list = row.text("RoomList");
        if (list.find_first_not_of("0123456789,") == std::string::npos) s.roomList = split(list);
        s.mode = row.integer("Mode") == 2 ? SupplyMode::DewPoint : SupplyMode::DeltaT;
        // Testing for an empty field keeps it apart from a stored 0: the empty field takes the
        // default, while 0 stays 0. The same holds for the next two settings.
        s.deltaT = row.isEmpty("DeltaT") ? defaultDeltaT : row.real("DeltaT");
        s.leavingRH = row.isEmpty("LeavingRH") ? defaultLeavingRH : row.real("LeavingRH");
        s.minAirChanges = row.isEmpty("MinACH") ? defaultMinAirChanges : row.real("MinACH");
        // These two have no default of their own and take what real() returns.
        s.freshAirFraction = row.real("FreshAir");
        s.fanRise = row.real("FanRise");
        systems.push_back(std::move(s));
    }
    return systems;
}

void writeAirSystems(const fs::path& file, const std::vector<AirSystem>& systems) {
    if (!fs::exists(file)) Table::create(file, schemas::AirSystem());
    Table table(file, schemas::AirSystem());
    std::vector<Row> rows;
    for (const auto& s : systems) {
        Row row = table.newRow();
        row.set("SysName", s.name).set("SysType", static_cast<int64_t>(s.type));
        row.set("Rooms", s.rooms).set("Floors", s.floors).set("RoomList", joined(s.roomList));
        row.set("Mode", static_cast<int64_t>(s.mode)).set("DeltaT", s.deltaT).set("LeavingRH", s.leavingRH);
        row.set("MinACH", s.minAirChanges).set("FreshAir", s.freshAirFraction).set("FanRise", s.fanRise);
        rows.push_back(std::move(row));
    }
    table.replaceAll(rows);
}

}  // namespace qinglan
