/*
 * Turns a finished run into one JSON text, by value and without recomputing anything. Each system
 * becomes an object that carries its process states by name and its rooms through roomJson. Keys
 * come out in the order they are inserted here, since the JSON type is the ordered one.
 */
#include "systems/systems_json.h"

#include <nlohmann/json.hpp>

namespace qinglan {

using json = nlohmann::ordered_json;

namespace {

// d is held in kg/kg and written in g/kg: 0.012 becomes 12.
json stateJson(const AirPoint& p) { return {{"t", p.t}, {"d", p.d * 1000}, {"h", p.h}, {"phi", p.phi}}; }

json roomJson(const SystemRoom& room) {
    json j = {{"RoomNo", room.load->RoomNo}, {"total_load", room.Q}, {"moisture", room.W}};
    // A refused room keeps the same keys with null, so readers find one shape for every room.
    if (!room.supply) {
        for (const char* key : {"supply_kg_s", "supply_m3_h", "t_supply", "d_supply", "air_changes"}) j[key] = nullptr;
        return j;
    }
    const Supply& s = *room.supply;
    j["supply_kg_s"] = s.G;
    j["supply_m3_h"] = s.L;
    j["t_supply"] = s.O.t;
    j["d_supply"] = s.O.d * 1000;
    j["air_changes"] = room.load->volume > 0 ? json(s.L / room.load->volume) : json(nullptr);
    return j;
}

}  // namespace

std::string systemsJson(const SystemsRun& run) {
    json systems = json::array();
    for (const auto& r : run.systems) {
        json states = json::object();
        for (const auto& p : r.states) states[p.name] = stateJson(p.air);
        json rooms = json::array();
        for (const auto& room : r.rooms) rooms.push_back(roomJson(room));
        // A refused system's totals are still at their initial 0; null keeps that from reading as
        // a computed zero load.
        const bool computed = r.refused.empty();
        systems.push_back({{"name", r.system.name},
                           {"type", typeKey(r.system.type)},
                           {"block_hour", r.block.hour},
                           {"block_load", r.block.value},
                           {"sum_of_peaks", r.block.sumOfPeaks},
                           {"coil_load", computed ? json(r.coilLoad) : json(nullptr)},
                           {"reheat", computed ? json(r.reheat) : json(nullptr)},
                           {"condensate", computed ? json(r.condensate) : json(nullptr)},
                           {"states", states},
                           {"rooms", rooms}});
    }
    return json{{"systems", systems}, {"unassigned", run.unassigned}}.dump(2) + "\n";
}

}  // namespace qinglan
