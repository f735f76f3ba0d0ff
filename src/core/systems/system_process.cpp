#include "systems/system_process.h"

#include <fmt/format.h>

#include "psychro/air_relations.h"
#include "base/numbers.h"

namespace qinglan {

namespace {

SupplySettings settingsOf(const AirSystem& s) { return {s.mode, s.deltaT, s.leavingRH, s.fanRise}; }

// kg/s of a volume of fresh air, m³/h.
double freshAirMass(double volume) { return volume * freshAirDensity / 3600; }

// The minimum flow of air changes n (h⁻¹) in a volume V (m³) at the supply state's density.
auto airChangesMinimum(double n, double V) {
    return [n, V](const AirPoint& O) { return n * V * O.rho / 3600; };
}

// Each room's own supply at its own peak.
void supplyRooms(SystemResult& r, const std::vector<const RoomLoad*>& rooms, double B) {
    for (const RoomLoad* load : rooms) {
        SystemRoom room;
        room.load = load;
        room.Q = load->load();
        room.W = load->moisture;
        room.N = airAtDryRH(load->tRoom, load->phiRoom, B);
        const EpsilonLine line(room.N, room.Q, room.W, B);
        auto supply = supplyFor(line, room.Q, settingsOf(r.system), airChangesMinimum(r.system.minAirChanges, load->volume));
        if (supply) room.supply = *supply;
        else room.refused = supply.error();
        r.rooms.push_back(std::move(room));
    }
}

// The mean of the rooms' states weighted by `weight` (h and d mixed, as air streams mix).
template <class Weight>
std::optional<AirPoint> mixedRoomState(const std::vector<SystemRoom>& rooms, Weight weight, double B) {
    double mass = 0, h = 0, d = 0;
    for (const auto& room : rooms) {
        if (!room.supply) continue;
        const double g = weight(room);
        mass += g;
        h += g * room.N.h;
        d += g * room.N.d;
    }
    if (!(mass > 0)) return std::nullopt;
    return airAtEnthalpyD(h / mass, d / mass, B);
}

AirPoint mixture(const AirPoint& a, double Ga, const AirPoint& b, double Gb, double B) {
    return airAtEnthalpyD((Ga * a.h + Gb * b.h) / (Ga + Gb), (Ga * a.d + Gb * b.d) / (Ga + Gb), B);
}

// Condensate, kg/h, of G kg/s dried from d_in to d_out (kg/kg): G·(d_in − d_out)·3600; none when it gains moisture.
double condensateOf(double G, double dIn, double dOut) { return std::max(0.0, G * (dIn - dOut) * 3600); }

// Reheat at each room's terminal for the unit's supply moisture d_O: the
// room's point O′ of that moisture on its own line, G′ = Q/(h_N − h_O′), reheat G′·(h_O′ − h_O).
void terminalReheat(SystemResult& r, const AirPoint& O, double B) {
    for (auto& room : r.rooms) {
        if (!room.supply) continue;
        const EpsilonLine line(room.N, room.Q, room.W, B);
        const AirPoint own = line.sensibleOnly()
                                 ? airAtDryD(room.supply->O.t, O.d, B)
                                 : airAtEnthalpyD(room.N.h - line.epsilon() * (room.N.d - O.d), O.d, B);
        if (!(own.h < room.N.h) || !(own.t >= O.t)) continue;
        const double G = room.Q / (1000 * (room.N.h - own.h));
        room.terminalReheat = G * (own.h - O.h);
    }
}

void allAirProcess(SystemResult& r, const AirPoint& W, double B) {
    const AirSystem& s = r.system;
    auto N = mixedRoomState(r.rooms, [](const SystemRoom& room) { return room.supply->G; }, B);
    if (!N) {
        r.refused = "系统的各房间均未得到送风状态，系统过程无法计算";
        return;
    }
    double volume = 0, ownFreshAir = 0;
    for (const auto& room : r.rooms) {
        volume += room.load->volume;
        ownFreshAir += freshAirMass(room.load->freshAir);
    }
    const bool ownFresh = s.type == SystemType::PrimaryReturn && s.freshAirFraction == 0;
    // The unit's air changes over all its rooms, and at least the rooms' own fresh air.
    auto minimum = [&](const AirPoint& O) {
        return std::max(airChangesMinimum(s.minAirChanges, volume)(O), ownFresh ? ownFreshAir : 0.0);
    };
    const EpsilonLine line(*N, r.load, r.moisture, B);
    auto supply = supplyFor(line, r.load, settingsOf(s), minimum);
    if (!supply) {
        r.refused = "系统送风状态：" + supply.error();
        return;
    }
    const AirPoint& O = supply->O;
    const double G = supply->G;
    r.freshAir = s.type == SystemType::OutdoorAir ? G : ownFresh ? ownFreshAir : s.freshAirFraction * G;
    const AirPoint C = s.type == SystemType::OutdoorAir ? W : mixture(W, r.freshAir, *N, G - r.freshAir, B);
    // The coil leaves at the supply moisture and φ_L; the fan then warms it by
    // its rise. A supply state more humid than that leaves the coil as it is
    // to be supplied (less the fan's rise), without reheat.
    double tL = O.t - s.fanRise;
    if (s.mode == SupplyMode::DeltaT) {
        const double tAtLeavingRH = temperatureAtRH(O.d, s.leavingRH, B);
        if (tAtLeavingRH < tL) tL = tAtLeavingRH;
        else r.note = fmt::format("送风状态点较机器露点相对湿度{}%更湿，表冷器出口即为送风状态点（扣除风机温升），不再热",
                                  formatGeneral(s.leavingRH));
    }
    const AirPoint L = airAtDryD(tL, O.d, B);
    if (L.phi > 100) {
        r.refused = fmt::format("表冷器出口状态点超出饱和线（相对湿度{}%），请减小送风温差或风机温升", formatFixed(L.phi, 1));
        r.note.clear();
        return;
    }
    const AirPoint afterFan = airAtDryD(tL + s.fanRise, O.d, B);
    r.supply = *supply;
    r.coilLoad = G * (C.h - L.h);
    r.reheat = s.mode == SupplyMode::DewPoint ? 0 : G * (O.h - afterFan.h);
    r.fanHeat = G * (afterFan.h - L.h);
    r.freshAirLoad = r.freshAir * (W.h - N->h);
    r.condensate = condensateOf(G, C.d, L.d);
    r.states = {{"N", *N}, {"W", W}};
    if (s.type != SystemType::OutdoorAir) r.states.push_back({"C", C});
    r.states.push_back({"L", L});
    r.states.push_back({"O", O});
    terminalReheat(r, O, B);
}

// The fresh-air unit takes outdoor air to L_x on the enthalpy of the rooms it
// feeds; each fan coil then takes up its room's whole load.
void fanCoilProcess(SystemResult& r, const AirPoint& W, int blockHour, double B) {
    const AirSystem& s = r.system;
    for (auto& room : r.rooms) {
        if (!room.supply) continue;
        room.freshAir = s.freshAirFraction > 0 ? s.freshAirFraction * room.supply->G : freshAirMass(room.load->freshAir);
        if (!(room.freshAir < room.supply->G)) {
            room.refused = fmt::format("新风量{}kg/s不小于送风量{}kg/s，风机盘管无风可处理", formatFixed(room.freshAir, 4),
                                       formatFixed(room.supply->G, 4));
            room.supply.reset();
        }
    }
    for (const auto& room : r.rooms) r.freshAir += room.supply ? room.freshAir : 0;
    auto N = r.freshAir > 0 ? mixedRoomState(r.rooms, [](const SystemRoom& room) { return room.freshAir; }, B)
                            : mixedRoomState(r.rooms, [](const SystemRoom& room) { return room.supply->G; }, B);
    if (!N) {
        r.refused = "系统的各房间均未得到送风状态，系统过程无法计算";
        return;
    }
    // t_L with h(t_L + Δt_f, d at φ_L and t_L) = h_N: the enthalpy rises with t_L, so bisect.
    double lo = N->t - 60, hi = N->t;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (Enthalpy(mid + s.fanRise, humidityRatioAt(mid, s.leavingRH, B)) > N->h ? hi : lo) = mid;
    }
    const AirPoint L = airAtDryRH((lo + hi) / 2, s.leavingRH, B);
    const AirPoint Lx = airAtDryD(L.t + s.fanRise, L.d, B);
    double fanCoils = 0;
    for (auto& room : r.rooms) {
        fanCoils += room.load->loadAt(blockHour) / 1000;
        if (!room.supply) continue;
        const Supply& o = *room.supply;
        const double GF = o.G - room.freshAir;
        room.M = airAtEnthalpyD((o.G * o.O.h - room.freshAir * Lx.h) / GF, (o.G * o.O.d - room.freshAir * Lx.d) / GF, B);
        room.coilLoad = GF * (room.N.h - room.M.h);
        room.condensate = condensateOf(GF, room.N.d, room.M.d);
        fanCoils += room.freshAir * (Lx.h - room.N.h);
        r.condensate += room.condensate;
    }
    const double freshAirUnit = r.freshAir * (W.h - L.h);
    r.coilLoad = freshAirUnit + fanCoils;
    r.fanHeat = r.freshAir * (Lx.h - L.h);
    r.freshAirLoad = r.freshAir * (W.h - N->h);
    r.condensate += condensateOf(r.freshAir, W.d, L.d);
    r.states = {{"N", *N}, {"W", W}};
    if (s.fanRise > 0) r.states.push_back({"L", L});
    r.states.push_back({"L_x", Lx});
}

}  // namespace

const AirPoint* SystemResult::state(const std::string& name) const {
    for (const auto& p : states)
        if (p.name == name) return &p.air;
    return nullptr;
}

SystemResult systemProcess(const AirSystem& system, const std::vector<const RoomLoad*>& rooms,
                           const SystemConditions& conditions) {
    SystemResult r;
    r.system = system;
    r.block = blockLoad(rooms);
    for (const RoomLoad* room : rooms) {
        r.load += room->loadAt(r.block.hour);
        r.moisture += room->moisture;
    }
    supplyRooms(r, rooms, conditions.B);
    const AirPoint& W = conditions.outdoor[static_cast<size_t>(r.block.hour - 1)];
    if (rooms.empty()) r.refused = "系统没有有计算结果的房间";
    else if (system.type == SystemType::FanCoil) fanCoilProcess(r, W, r.block.hour, conditions.B);
    else allAirProcess(r, W, conditions.B);
    return r;
}

}  // namespace qinglan
