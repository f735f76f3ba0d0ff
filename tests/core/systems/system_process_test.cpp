/*
 * Checks the air process of a system, from room loads and an outdoor state to supply air, coil
 * load, reheat, fan heat and condensate. The helpers build rooms and systems with round numbers;
 * systemProcess receives pointers to the rooms and returns a result per room, the named states and
 * the totals. Expected values come from the moist-air formulas written out here, starting from the
 * room state N that all rooms share. Loads go in as W, while results are in kW, with enthalpy in
 * kJ/kg, moisture content d in kg/kg and mass flow in kg/s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "systems/system_process.h"

using namespace qinglan;

namespace {

// The relations of moist air as the design handbooks print them, written out
// here so that every state the process finds is checked against them.
double ps(double t) {  // Goff-Gratch, over water, Pa
    // The temperature relative to the triple point of water. At 0.01 °C b is 1, the terms with b
    // vanish, and E = −2.2195768 gives about 611 Pa.
    const double b = (t + 273.15) / 273.16;
    const double E = 10.79574 * (1 - 1 / b) - 5.028 * std::log10(b) +
                     1.50475e-4 * (1 - std::pow(10, -8.2969 * (b - 1))) +
                     0.42873e-3 * (std::pow(10, 4.76955 * (1 - 1 / b)) - 1) - 2.2195768;
    return 101325 * std::pow(10, E);
}
constexpr double B = 101325;
double dOfPv(double pv) { return 0.622 * pv / (B - pv); }
double pvOfD(double d) { return d * B / (0.622 + d); }
double hOf(double t, double d) { return 1.01 * t + (1.84 * t + 2501) * d; }
double phiOf(double t, double d) { return pvOfD(d) / ps(t) * 100; }
double rhoOf(double t, double d) { return 0.00349 * B / (t + 273.15) - 0.00134 * pvOfD(d) / (t + 273.15); }

// Temperature and moisture content fix a state at pressure B, and the other three values follow
// from them.
AirPoint state(double t, double d) { return {t, d, hOf(t, d), phiOf(t, d), rhoOf(t, d)}; }

// The outdoor design state of Beijing: 33.5 °C dry bulb, 26.4 °C wet bulb.
AirPoint outdoor() {
    // The vapour pressure is that of saturated air at the wet bulb less a term for the 7.1 K
    // between the bulbs: 0.0006725 · 101325 · 7.1 is about 484 Pa.
    const double t = 33.5, tw = 26.4;
    return state(t, dOfPv(ps(tw) - 0.0006725 * B * (t - tw)));
}

SystemConditions conditions() {
    SystemConditions c;
    c.B = B;
    // All entries get the same outdoor state, so the expected values do not depend on which one
    // the process picks.
    c.outdoor.fill(outdoor());
    return c;
}

// A room at 26 °C and 60 %, 20 m² and 3 m high, whose load is `base` at every
// hour but its peak hour.
RoomLoad room(int64_t number, double base, int peakHour, double peak, double moisture, double freshAir) {
    RoomLoad r;
    r.RoomNo = number;
    r.area = 20;
    r.volume = 60;
    r.tRoom = 26;
    r.phiRoom = 60;
    r.total.fill(base);
    // Hours count from 1 and the array from 0, so hour 15 is total[14].
    r.total[static_cast<size_t>(peakHour - 1)] = peak;
    r.peak = peak;
    r.peakHour = peakHour;
    r.moisture = moisture;
    r.freshAir = freshAir;
    return r;
}

AirSystem systemOf(SystemType type, SupplyMode mode = SupplyMode::DeltaT) {
    AirSystem s;
    s.name = "S";
    s.type = type;
    s.mode = mode;
    // With rooms at 26 °C a difference of 7 K means supply air at 19 °C, the figure used in the
    // expectations below.
    s.deltaT = 7;
    return s;
}

// The pointers lead into the vector passed in, so it must outlive them and must not grow. This is
// why the tests keep the rooms in a named variable; a temporary would be gone by the end of the
// statement.
std::vector<const RoomLoad*> pointers(const std::vector<RoomLoad>& rooms) {
    std::vector<const RoomLoad*> p;
    for (const auto& r : rooms) p.push_back(&r);
    return p;
}

// One room, then three whose peaks fall at hours 10, 15 and 18.
std::vector<RoomLoad> oneRoom() { return {room(1001, 2000, 15, 3000, 1000, 60)}; }
// The extra loads at hours 10 and 15 (indices 9 and 14) make the peak of the sum differ from the
// sum of the peaks. Moisture adds up to 300 + 500 + 400 = 1200 g/h and fresh air to 60 + 90 + 30 =
// 180 m³/h.
std::vector<RoomLoad> threeRooms() {
    auto a = room(1001, 1000, 10, 3000, 300, 60);
    a.total[14] = 2000;
    auto b = room(1002, 1000, 15, 4000, 500, 90);
    b.total[9] = 1500;
    auto c = room(1003, 500, 18, 2000, 400, 30);
    c.total[14] = 1500;
    return {a, b, c};
}

// Shows that h, φ and ρ agree with the point's own t and d. Whether t and d are the right ones is
// for the calling test to check.
void expectState(const AirPoint& p, const char* name) {
    EXPECT_NEAR(p.h, hOf(p.t, p.d), 1e-9) << name << ": h = 1.01·t + (1.84·t + 2501)·d";
    EXPECT_NEAR(p.phi, phiOf(p.t, p.d), 1e-6) << name << ": φ = p_v(d)/p_s(t)";
    EXPECT_NEAR(p.rho, rhoOf(p.t, p.d), 1e-9) << name;
}

// N of every room: 26 °C, 60 %: d = 0.622·p_v/(B − p_v) with p_v = 0.6·p_s(26).
const AirPoint N = state(26, dOfPv(0.6 * ps(26)));

// The room's supply on its ε line at t_N − Δt: d_O = (h_N − ε·d_N − 1.01·t_O)/(1.84·t_O + 2501 − ε).
AirPoint supplyAt(double Q, double W, double tO) {
    // Q is in W and W in g/h, so 3600·Q/W comes out in J/g, which equals kJ/kg: 3000 W and 300 g/h
    // give 36000.
    const double eps = 3600 * Q / W;
    return state(tO, (N.h - eps * N.d - 1.01 * tO) / (1.84 * tO + 2501 - eps));
}

}  // namespace

TEST(RoomState, TheRoomStateIsThatOfTheHandbook) {
    // 26 °C and 60 % at standard pressure: d 12.63 g/kg and h 58.45 kJ/kg.
    EXPECT_NEAR(N.d, 0.01263, 5e-6);
    EXPECT_NEAR(N.h, 58.45, 0.01);
}

TEST(RoomSupply, EachRoomIsSuppliedOnItsOwnLineAtTheSupplyTemperatureDifference) {
    const auto rooms = threeRooms();
    const auto r = systemProcess(systemOf(SystemType::PrimaryReturn), pointers(rooms), conditions());
    ASSERT_EQ(r.rooms.size(), 3u);
    for (const auto& room : r.rooms) {
        ASSERT_TRUE(room.supply) << room.refused;
        const Supply& s = *room.supply;
        const AirPoint want = supplyAt(room.load->peak, room.load->moisture, 19);
        EXPECT_NEAR(s.O.t, 19, 1e-9);
        EXPECT_NEAR(s.O.d, want.d, 1e-12) << room.load->RoomNo;
        expectState(s.O, "O");
        EXPECT_NEAR((N.h - s.O.h) / (N.d - s.O.d), 3600 * room.load->peak / room.load->moisture, 1e-6) << "ε";
        // The factor 1000 turns W into kW, so G is in kg/s; the volume flow on the next line is in
        // m³/h.
        EXPECT_NEAR(s.G, room.load->peak / (1000 * (N.h - want.h)), 1e-12);
        EXPECT_NEAR(s.L, 3600 * s.G / want.rho, 1e-9);
        // Room 1001 gets about 0.39 kg/s, some 1150 m³/h, while 5 air changes of its 60 m³ need
        // 300.
        EXPECT_FALSE(s.raised) << "well above 5 air changes";
    }
    // Room 1001 by hand: ε = 3600·3000/300 = 36000 kJ/kg; d_O = (58.45 − 454.7 − 19.19)/(2535.0 − 36000) = 12.41 g/kg.
    EXPECT_NEAR(r.rooms[0].supply->O.d, 0.012413, 2e-6);
}

TEST(RoomSupply, TooFewAirChangesRaiseTheFlowAndNarrowTheDifference) {
    std::vector<RoomLoad> rooms = {room(1001, 100, 15, 300, 100, 0)};
    // 300 W at a difference of 7 K would need roughly 95 m³/h, far below the 1000 m³/h that 5 air
    // changes of 200 m³ ask for. The flow is raised, so the difference has to shrink for the load
    // to stay the same.
    rooms[0].volume = 200;
    auto s = systemOf(SystemType::PrimaryReturn);
    const auto r = systemProcess(s, pointers(rooms), conditions());
    const auto& supply = *r.rooms.at(0).supply;
    EXPECT_TRUE(supply.raised);
    EXPECT_NEAR(supply.L, 5 * 200, 1e-6) << "5 air changes of 200 m³";
    EXPECT_LT(supply.deltaT, 7);
    // The reported difference is the one that results, not the 7 K asked for.
    EXPECT_NEAR(supply.deltaT, 26 - supply.O.t, 1e-12);
    EXPECT_NEAR(1000 * supply.G * (N.h - supply.O.h), 300, 1e-6) << "the same load carried";
    EXPECT_NEAR((N.h - supply.O.h) / (N.d - supply.O.d), 3600 * 300 / 100.0, 1e-6) << "still on the ε line";
}

TEST(RoomSupply, ASupplyStateBeyondSaturationIsRefusedWithItsReason) {
    // ε = 3600·1000/2000 = 1800 kJ/kg: at 18 °C the line lies above saturation.
    std::vector<RoomLoad> rooms = {room(1001, 0, 15, 1000, 2000, 0), room(1002, 2000, 15, 3000, 1000, 0)};
    auto s = systemOf(SystemType::PrimaryReturn);
    // Supply at 18 °C. The line of room 1001 would need d = (58.45 − 22.73 − 18.18)/734 = 23.9
    // g/kg there, while saturated air at 18 °C holds about 12.9 g/kg.
    s.deltaT = 8;
    const auto r = systemProcess(s, pointers(rooms), conditions());
    // The refusal belongs to the one room, which carries its reason in words and no supply, so a
    // caller has to test supply before using it.
    EXPECT_FALSE(r.rooms[0].supply);
    EXPECT_NE(r.rooms[0].refused.find("饱和"), std::string::npos) << r.rooms[0].refused;
    EXPECT_TRUE(r.rooms[1].supply) << "the other room is supplied";
}

TEST(RoomSupply, InDewPointModeTheSupplyLiesWhereTheLineMeetsTheLeavingHumidity) {
    const auto rooms = oneRoom();
    const auto r = systemProcess(systemOf(SystemType::PrimaryReturn, SupplyMode::DewPoint), pointers(rooms), conditions());
    const auto& O = r.rooms.at(0).supply->O;
    // The leaving humidity is not set in systemOf, so 90 is the default of AirSystem. The supply
    // temperature is a result here: the point where the line with ε = 10800 kJ/kg reaches 90 %.
    EXPECT_NEAR(phiOf(O.t, O.d), 90, 1e-6);
    EXPECT_NEAR((N.h - O.h) / (N.d - O.d), 3600 * 3000 / 1000.0, 1e-4);
    ASSERT_TRUE(r.refused.empty()) << r.refused;
    EXPECT_EQ(r.reheat, 0) << "the coil leaves at the supply state";
    EXPECT_NEAR(r.state("L")->t, r.state("O")->t, 1e-12);
}

TEST(BlockLoad, TheBlockPeaksAtTheHourOfTheSumNotAtTheSumOfPeaks) {
    const auto rooms = threeRooms();
    const auto b = blockLoad(pointers(rooms));
    // Hour 10: 3000 + 1500 + 500; hour 15: 2000 + 4000 + 1500; hour 18: 1000 + 1000 + 2000.
    EXPECT_EQ(b.hourly[9], 5000);
    EXPECT_EQ(b.hourly[17], 4000);
    // Hour 15 wins with 7500 W, and the ratio to the sum of the peaks is 7500/9000, about 0.83.
    EXPECT_EQ(b.hour, 15);
    EXPECT_EQ(b.value, 7500);
    EXPECT_EQ(b.sumOfPeaks, 9000);
    EXPECT_DOUBLE_EQ(b.ratio, 7500.0 / 9000);
}

// The totals are worked out by hand from the room helpers, so they check the summing in
// systemProcess independently.
struct ProcessCase {
    SystemType type;
    bool three;
    double blockLoad;  // W, Σ of the rooms at the block hour
    double moisture;   // g/h
    double freshAir;   // m³/h of the rooms
};

TEST(SystemProcess, EachTypeBalancesItsCoilAgainstTheRoomsFreshAirReheatAndFan) {
    for (auto c : {ProcessCase{SystemType::PrimaryReturn, false, 3000, 1000, 60},
                   ProcessCase{SystemType::PrimaryReturn, true, 7500, 1200, 180},
                   ProcessCase{SystemType::FanCoil, false, 3000, 1000, 60},
                   ProcessCase{SystemType::FanCoil, true, 7500, 1200, 180},
                   ProcessCase{SystemType::OutdoorAir, false, 3000, 1000, 60},
                   ProcessCase{SystemType::OutdoorAir, true, 7500, 1200, 180}}) {
        for (double fanRise : {0.0, 0.5}) {
            SCOPED_TRACE(typeKey(c.type) + (c.three ? " three rooms" : " one room") + " fan " + std::to_string(fanRise));
            const auto rooms = c.three ? threeRooms() : oneRoom();
            auto s = systemOf(c.type);
            s.fanRise = fanRise;
            // With three rooms the supply state at 19 °C has about 89 %. A coil leaving at 90 %
            // would be about 0.1 K colder, too little for a fan rise of 0.5 K; at 95 % it is about
            // 1 K colder.
            s.leavingRH = fanRise > 0 ? 95 : 90;  // room below the supply state for the fan's rise
            const auto r = systemProcess(s, pointers(rooms), conditions());
            ASSERT_TRUE(r.refused.empty()) << r.refused;
            EXPECT_EQ(r.load, c.blockLoad);
            EXPECT_EQ(r.moisture, c.moisture);
            for (const auto& p : r.states) expectState(p.air, p.name.c_str());
            const AirPoint& W = *r.state("W");
            EXPECT_NEAR(W.d, outdoor().d, 1e-12);
            const AirPoint& Ns = *r.state("N");
            EXPECT_NEAR(Ns.d, N.d, 1e-12) << "every room at 26 °C and 60 %";
            EXPECT_NEAR(Ns.h, N.h, 1e-9);
            // In an outdoor-air system the whole supply is outdoor air, so the rooms' own
            // fresh-air demand does not set the flow. The other types convert the demand with 1.2
            // kg/m³: 180 m³/h gives 0.06 kg/s.
            const double Gw = c.type == SystemType::OutdoorAir ? r.supply->G : c.freshAir * 1.2 / 3600;
            EXPECT_NEAR(r.freshAir, Gw, 1e-12);
            EXPECT_NEAR(r.freshAirLoad, Gw * (W.h - N.h), 1e-9);
            // Q_c = Σ room loads at the block hour + fresh-air load + reheat + fan heat.
            EXPECT_NEAR(r.coilLoad, c.blockLoad / 1000 + r.freshAirLoad + r.reheat + r.fanHeat, 1e-6);

            if (c.type == SystemType::FanCoil) {
                const AirPoint& Lx = *r.state("L_x");
                // At the room's enthalpy the fresh air neither adds to the room's load nor takes
                // from it, so the fan coils are left with the whole of it.
                EXPECT_NEAR(Lx.h, N.h, 1e-9) << "fresh air treated to the room's enthalpy";
                // With a fan rise the fresh air leaves its coil at L and is warmed to L_x; without
                // one, L_x is itself the coil's leaving state and carries the humidity check.
                const AirPoint& L = fanRise > 0 ? *r.state("L") : Lx;
                EXPECT_NEAR(phiOf(L.t, L.d), s.leavingRH, 1e-6);
                EXPECT_NEAR(Lx.t - L.t, fanRise, 1e-9);
                EXPECT_NEAR(r.fanHeat, Gw * (Lx.h - L.h), 1e-9);
                // Starts with the water taken out of the fresh air, in kg/h; the loop below adds
                // what each room's fan coil takes out.
                double condensate = Gw * (W.d - L.d) * 3600;
                for (const auto& room : r.rooms) {
                    const Supply& o = *room.supply;
                    // The fresh air is part of the supply flow, so the fan coil moves the
                    // remainder. Here room.freshAir is a mass flow in kg/s, unlike the m³/h given
                    // in RoomLoad.
                    const double GF = o.G - room.freshAir;
                    EXPECT_NEAR(GF * room.M.h + room.freshAir * Lx.h, o.G * o.O.h, 1e-9) << "fan-coil air and fresh air mix to O";
                    EXPECT_NEAR(GF * room.M.d + room.freshAir * Lx.d, o.G * o.O.d, 1e-12);
                    EXPECT_NEAR(room.coilLoad, room.Q / 1000, 1e-9) << "the fan coil takes the room's whole load";
                    EXPECT_NEAR(room.condensate, GF * (N.d - room.M.d) * 3600, 1e-9);
                    condensate += room.condensate;
                }
                EXPECT_NEAR(r.condensate, condensate, 1e-9);
                // The checks below concern one central coil serving all rooms with a common supply
                // state, which a fan-coil system does not have.
                continue;
            }
            const AirPoint& O = *r.state("O");
            const AirPoint& L = *r.state("L");
            const double G = r.supply->G;
            EXPECT_NEAR(O.t, 26 - 7, 1e-9);
            EXPECT_NEAR(O.d, supplyAt(c.blockLoad, c.moisture, 19).d, 1e-12) << "the system's own ε line";
            EXPECT_NEAR(G, c.blockLoad / (1000 * (N.h - O.h)), 1e-12);
            // The fan and the reheater warm the air without adding moisture, so the coil must
            // already bring it down to the supply's d.
            EXPECT_NEAR(L.d, O.d, 1e-15);
            EXPECT_NEAR(phiOf(L.t, L.d), s.leavingRH, 1e-6);
            // The way from L up to O has two parts: the fan's rise comes first and the reheat
            // covers what is left.
            const AirPoint afterFan = state(L.t + fanRise, L.d);
            EXPECT_NEAR(r.reheat, G * (O.h - afterFan.h), 1e-9);
            EXPECT_NEAR(r.fanHeat, G * (afterFan.h - L.h), 1e-9);
            // C mixes the outdoor and the return air by mass; all outdoor air enters the coil as it is.
            const bool mixed = c.type == SystemType::PrimaryReturn;
            const double hC = mixed ? (Gw * W.h + (G - Gw) * N.h) / G : W.h;
            const double dC = mixed ? (Gw * W.d + (G - Gw) * N.d) / G : W.d;
            if (mixed) {
                EXPECT_NEAR(r.state("C")->h, hC, 1e-9);
                EXPECT_NEAR(r.state("C")->d, dC, 1e-12);
            } else {
                EXPECT_EQ(r.state("C"), nullptr);
            }
            // A second route to the coil load summed above. G·(h_C − h_L) splits into fresh-air
            // load, room load, and reheat with fan heat, so both must give the same figure.
            EXPECT_NEAR(r.coilLoad, G * (hC - L.h), 1e-9);
            EXPECT_NEAR(r.condensate, G * (dC - L.d) * 3600, 1e-9);
        }
    }
}

TEST(SystemProcess, EveryRoomOfAnAllAirSystemHasItsOwnFlowAndTheReheatItWouldNeed) {
    const auto rooms = threeRooms();
    const auto r = systemProcess(systemOf(SystemType::PrimaryReturn), pointers(rooms), conditions());
    const AirPoint& O = *r.state("O");
    // The unit's ε = 3600·7500/1200 = 22500 kJ/kg: rooms 1001 and 1002 (36000, 28800)
    // want drier air than it gives, room 1003 (18000) warmer air at its moisture.
    for (const auto& room : r.rooms) {
        // O′ on the room's own line at the unit's moisture: h = h_N − ε·(d_N − d_O).
        const double eps = 3600 * room.Q / room.W;
        // At the unit's moisture O lies about 8 kJ/kg below N. An ε of 36000 puts O′ about 13
        // below N, colder than O, which reheat cannot provide; an ε of 18000 puts it about 6.5
        // below, so the air has to be warmed by some 1.6 kJ/kg.
        const double h = N.h - eps * (N.d - O.d);
        // The enthalpy formula solved for t at a known d.
        const double t = (h - 2501 * O.d) / (1.84 * O.d + 1.01);
        EXPECT_EQ(room.terminalReheat.has_value(), room.load->RoomNo == 1003) << room.load->RoomNo;
        if (room.load->RoomNo != 1003) continue;
        EXPECT_GT(t, O.t);
        // The flow follows from the room's load over the smaller drop from N to O′, not from the
        // drop to O, and is then heated from O to O′.
        EXPECT_NEAR(*room.terminalReheat, room.Q / (1000 * (N.h - h)) * (h - O.h), 1e-9);
    }
}

TEST(SystemProcess, ASupplyStateMoreHumidThanTheLeavingHumidityLeavesTheCoilWithoutReheat) {
    // ε = 10800 kJ/kg and Δt_o = 8 K: O at 18 °C has φ = 90.2 %, above φ_L = 90 %.
    const auto rooms = oneRoom();
    auto s = systemOf(SystemType::PrimaryReturn);
    s.deltaT = 8;
    const auto r = systemProcess(s, pointers(rooms), conditions());
    ASSERT_TRUE(r.refused.empty()) << r.refused;
    const AirPoint& O = *r.state("O");
    EXPECT_NEAR(phiOf(O.t, O.d), 90.2, 0.1);
    // The coil cannot leave the air drier than its own leaving humidity asks for, so L falls
    // together with O, nothing is reheated, and a note tells the user.
    EXPECT_EQ(r.state("L")->t, O.t);
    EXPECT_EQ(r.reheat, 0);
    EXPECT_FALSE(r.note.empty());
    // At 95 % the same moisture content is reached at about 17.2 °C, below the 18 °C of O, so
    // there is a gap to reheat and the note disappears.
    s.leavingRH = 95;
    const auto drier = systemProcess(s, pointers(rooms), conditions());
    EXPECT_GT(drier.reheat, 0) << "at 95 % the coil leaves below O and the air is reheated";
    EXPECT_TRUE(drier.note.empty());
}
