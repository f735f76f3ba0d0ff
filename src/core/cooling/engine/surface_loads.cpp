/*
 * Computes the cooling load, fresh air load and moisture of one surface row at a time. of() picks
 * the routine for the row's kind; solar, lamp and other radiant gains pass through transfer(),
 * which turns a gain into a delayed load, while walls and roofs scale a series per m². Rows, glass
 * gains, sun angles, transfers and room air are cached under keys that leave out the run's
 * conditions, so these must not change meanwhile. The caches are not locked, so each thread needs
 * its own object. The transfer coefficients carry over between calls, so the order of rows can
 * matter.
 */
#include "cooling/engine/surface_loads.h"

#include <cstring>

#include "base/overloaded.h"
#include "cooling/cltd/envelope_cooling_load.h"
#include "cooling/engine/sunlit_area.h"
#include "gains/equipment_heat.h"
#include "gains/people_heat.h"
#include "surfaces/directions.h"
#include "surfaces/surface_values.h"

namespace qinglan {

namespace {

Expected<SurfaceLoad> unlisted() { return Expected<SurfaceLoad>::failure(unlistedValueReason); }

// Scheduled hours compare the whole hour with the row's start and end, both included.
bool scheduled(int hour, double start, double end) { return start <= hour && hour <= end; }

// Whole millimetres of glass.
int glassThickness(double mm) { return static_cast<int>(mm); }

constexpr double verticalTilt = 90;
constexpr double horizontalTilt = 0;
constexpr double northAzimuth = 180;

}  // namespace

SurfaceLoads::SurfaceLoads(const RunConditions& run, const SurfaceIndex& index, MoistAir& air, PlaceChoice& place,
                           std::filesystem::path dataDir, Reporter& report)
    : run_(run), index_(index), air_(air), place_(place), dataDir_(std::move(dataDir)), report_(report) {}

// Window, skylight, people, lighting and equipment rows go through remembered(), since their load
// follows from the row's fields, the room values and the coefficients in force. Walls and roofs
// also subtract areas found by room number, which that key lacks, so they are computed each time.
// A room row, or a row without a typed input, gives a default load rather than a failure.
Expected<SurfaceLoad> SurfaceLoads::of(const SurfaceRow& row, const RoomValues& room) {
    using Load = Expected<SurfaceLoad>;
    const int64_t roomNo = row.RoomNo;
    return std::visit(Overloaded{
                          [&](const WallInput& wall) -> Load { return externalWall(roomNo, wall, room); },
                          [&](const WindowInput& glass) -> Load {
                              return remembered(glass, room, [&] { return window(glass, room); });
                          },
                          [&](const RoofInput& top) -> Load { return roof(roomNo, top, room); },
                          [&](const InternalWallInput& wall) -> Load { return internalWall(wall, room); },
                          [&](const SkylightInput& glass) -> Load {
                              return remembered(glass, room, [&] { return skylight(glass, room); });
                          },
                          [&](const PeopleInput& staff) -> Load {
                              return remembered(staff, room, [&] { return people(staff, room); });
                          },
                          [&](const LightingInput& lamps) -> Load {
                              return remembered(lamps, room, [&] { return lighting(lamps); });
                          },
                          [&](const EquipmentInput& machines) -> Load {
                              return remembered(machines, room, [&] { return equipment(machines); });
                          },
                          [&](const OtherLoadInput& other) -> Load { return otherLoad(other); },
                          [&](const WaterInput& water) -> Load { return waterSurface(water, room); },
                          [](const RoomInput&) -> Load { return SurfaceLoad{}; },
                          [](std::monostate) -> Load { return SurfaceLoad{}; },
                      },
                      inputOf(row));
}

// Looks a row up by the exact bytes of what its load depends on and calls compute only when
// nothing matches. compute must not lead back here: key refers to the shared buffer loadKey_,
// which is still needed for storing the result.
template <class Input, class Compute>
Expected<SurfaceLoad> SurfaceLoads::remembered(const Input& input, const RoomValues& room, Compute&& compute) {
    std::string& key = loadKey_;
    key.clear();
    auto put = [&](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(Input::faceNo);
    for (const auto& f : Input::fields) {
        if (f.number) {
            put(input.*f.number);
        } else {
            // The length goes first so that neighbouring texts cannot run together: "ab", "c" and
            // "a", "bc" would otherwise give the same bytes.
            put((input.*f.text).size());
            key += input.*f.text;
        }
    }
    // The coefficients in force beforehand belong to the key because transfer() derives the next
    // ones from them.
    for (double v : {room.area, room.temperature, room.humidity, room.freshAirStandard, coefficients_.v0,
                     coefficients_.v1, coefficients_.v2, coefficients_.w1})
        put(v);
    auto known = loads_.find(key);
    if (known != loads_.end()) {
        // A hit must leave the coefficients as computing would have left them, since the next row
        // starts from these.
        coefficients_ = known->second.coefficients;
        return known->second.load;
    }
    Expected<SurfaceLoad> load = compute();
    // A failure is returned without being stored, so an equal row is computed again.
    if (!load) return load;
    // Dropping everything at the limit bounds the memory. Loads are returned by value, so no
    // caller is left with a reference into the map.
    if (loads_.size() >= maxLoadsKept) loads_.clear();
    loads_.emplace(key, RememberedLoad{*load, coefficients_});
    return load;
}

// The net area is the gross area less the windows of the same room and direction: 15 m² with
// windows of 3 and 2.5 m² leaves 9.5 m², by which the series per m² is multiplied.
Expected<SurfaceLoad> SurfaceLoads::externalWall(int64_t roomNo, const WallInput& wall, const RoomValues& room) {
    auto direction = directionNamed(wall.direction);
    if (!direction) return unlisted();
    double A = wall.grossArea();
    for (double windows : index_.windowAreas(roomNo, wall.direction)) A -= windows;
    auto perM2 = envelopePerSquareMetre(run_.sys.WallColour, wall.type, direction->code, room, wall.u);
    if (!perM2) return unlisted();
    SurfaceLoad load;
    for (size_t h = 0; h < 24; ++h) load.q[h] = (*perM2)[h] * A;
    return load;
}

// Works out solar and conduction gains for a single window, delays each through transfer() and
// multiplies by the number of windows last.
Expected<SurfaceLoad> SurfaceLoads::window(const WindowInput& window, const RoomValues& room) {
    auto type = windowTypeOf(window.type);
    auto innerShade = innerShadeOf(window.innerShade);
    auto direction = directionNamed(window.direction);
    if (!type || !innerShade || !direction) return unlisted();
    const double azimuth = azimuthOf(*direction);

    const int L = glassThickness(window.glassMm);
    const auto& own = glassGain(L, type->panes, verticalTilt, azimuth, room.temperature);
    if (!own) return Expected<SurfaceLoad>::failure(own.error());
    // Shaded glass gains what north-facing glass gains; its transmitted solar
    // does not depend on the room temperature.
    const auto& north = glassGain(L, type->panes, verticalTilt, northAzimuth, 0);
    if (!north) return Expected<SurfaceLoad>::failure(north.error());
    // Asking for north glass at room temperature 0 lets rooms of different temperatures share one
    // cached series.
    const HourlySeries& shaded = north->solar;

    const double WH = window.width * window.height;
    HourlySeries S;
    // Without an outer shade the whole window counts as sunlit in each hour, so the shaded share
    // below is 0.
    S.fill(WH);
    if (window.outerShade == withOuterShade) {
        const ShadingBoards boards{run_.sys.ShadeL, run_.sys.ShadeM, run_.sys.ShadeF, run_.sys.ShadeG};
        S = sunlitArea(window.width, window.height, boards, sunAngles(azimuth));
    }

    HourlySeries solar, conduction;
    for (size_t h = 0; h < 24; ++h) {
        // The sunlit part gains by the window's own direction, the rest like north glass: with WH
        // = 3 and S = 1.2, 1.2 times own plus 1.8 times shaded. The shade factor and type
        // coefficient then scale the sum.
        solar[h] = (S[h] * own->solar[h] + (WH - S[h]) * shaded[h]) * *innerShade * type->coefficient;
        conduction[h] = own->conduction[h] * WH;
    }
    // Behind an inner shade the solar gain is delayed with the conduction coefficients instead of
    // the radiant ones.
    const int solarKind = window.innerShade == noInnerShade ? RadiantGain : ConductionGain;
    const HourlySeries Qs = transfer(solarKind, solar, glassRun);
    const HourlySeries Qc = transfer(ConductionGain, conduction, glassRun);
    SurfaceLoad load;
    for (size_t h = 0; h < 24; ++h) load.q[h] = (Qs[h] + Qc[h]) * window.count;
    return load;
}

// Skylights are matched by room number alone, unlike windows, which also need the wall's
// direction.
Expected<SurfaceLoad> SurfaceLoads::roof(int64_t roomNo, const RoofInput& roof, const RoomValues& room) {
    double A = roof.grossArea();
    for (double skylight : index_.skylightAreas(roomNo)) A -= skylight;
    auto perM2 = envelopePerSquareMetre(run_.sys.RoofColour, roof.type, horizontalOrientation, room, roof.u);
    if (!perM2) return unlisted();
    SurfaceLoad load;
    for (size_t h = 0; h < 24; ++h) load.q[h] = (*perM2)[h] * A;
    return load;
}

SurfaceLoad SurfaceLoads::internalWall(const InternalWallInput& wall, const RoomValues& room) {
    // A cooler neighbour gives a negative load.
    SurfaceLoad load;
    // Steady heat flow, equal in all 24 hours: 10 m² with u = 2 between 30 and 26 °C gives 80 W.
    load.q.fill(wall.width * wall.height * wall.u * (wall.neighbourTemperature - room.temperature));
    return load;
}

Expected<SurfaceLoad> SurfaceLoads::skylight(const SkylightInput& skylight, const RoomValues& room) {
    // With the azimuth fixed at 0, skylights of equal glass and panes in rooms of one temperature
    // share a cached series.
    const auto& gain = glassGain(glassThickness(skylight.glassMm), static_cast<int>(skylight.panes), horizontalTilt,
                                 0, room.temperature);
    if (!gain) return Expected<SurfaceLoad>::failure(gain.error());
    // Only the transmitted solar is delayed; neither window coefficient nor inner shade applies.
    const HourlySeries Qs = transfer(RadiantGain, gain->solar, glassRun);
    SurfaceLoad load;
    // Both series are per unit of area, so the skylight's size is applied only here.
    for (size_t h = 0; h < 24; ++h) load.q[h] = (Qs[h] + gain->conduction[h]) * skylight.width * skylight.length;
    return load;
}

// Splits the heat of the people: 80% of the sensible part is radiant and delayed, while the other
// 20% and all latent heat act at once in occupied hours. For 10 people, clustering 0.9, s = 60 and
// l = 70, the radiant gain is 432 W and the immediate part (12 + 70) * 9 = 738 W.
Expected<SurfaceLoad> SurfaceLoads::people(const PeopleInput& people, const RoomValues& room) {
    auto activity = activityOf(people.labour);
    if (!activity) return unlisted();
    auto heat = PeopleHeat(*activity, room.temperature);
    if (!heat) return Expected<SurfaceLoad>::failure(heat.error());
    const double n = people.count, cl = people.clustering, start = people.start, end = people.end;
    const double s = heat->sensible, l = heat->latent, m = heat->moisture;

    // Hours run from 1 to 24 and are stored at h - 1, so a schedule from 8 to 18 fills the 11
    // entries 7 to 17.
    HourlySeries radiant{};
    for (int h = 1; h <= 24; ++h)
        if (scheduled(h, start, end)) radiant[h - 1] = n * cl * s * 0.8;
    const HourlySeries Qr = transfer(RadiantGain, radiant, peopleRun);

    SurfaceLoad load;
    // The delayed part Qr is added in unoccupied hours too, as stored heat goes on being released.
    for (int h = 1; h <= 24; ++h)
        load.q[h - 1] = scheduled(h, start, end) ? (0.2 * s + l) * n * cl + Qr[h - 1] : Qr[h - 1];
    // Moisture, air volume and latent heat are single values for full occupancy, independent of
    // the schedule. The latent heat is already contained in q during occupied hours.
    load.moisture = m * n * cl;
    load.freshAirVolume = cl * n * room.freshAirStandard;
    load.latentHeat = cl * n * l;

    // Fresh air load is computed for all 24 hours whatever the schedule, and is kept apart from q,
    // so the safety factor does not reach it. Without hourly outdoor values the one design
    // enthalpy serves each hour.
    const double hRoom = roomAir(room.temperature, room.humidity).h;
    for (size_t h = 0; h < 24; ++h) {
        const double hOut = run_.hOutHourly ? (*run_.hOutHourly)[h] : run_.hOutDesign;
        load.freshAir[h] = (hOut - hRoom) * room.freshAirStandard * n * cl * freshAirFactor;
    }
    return load;
}

// Divides the lamp power into an immediate share, present only while the lamps are on, and a
// delayed share that passes through transfer() and can outlast the switching off.
Expected<SurfaceLoad> SurfaceLoads::lighting(const LightingInput& lighting) {
    auto lamp = lampFractionsOf(lighting.lamp);
    if (!lamp) return unlisted();
    const double P = lighting.power, start = lighting.on, end = lighting.off;
    HourlySeries gain{};
    for (int h = 1; h <= 24; ++h)
        if (scheduled(h, start, end)) gain[h - 1] = P * lamp->delayed;
    // Copied because the start value depends on the row: for P = 100 and a delayed fraction of 0.5
    // the gain is 50 and the start value 40.
    TransferRun run = lightingRun;
    run.startValue = 0.8 * P * lamp->delayed;
    const HourlySeries Q = transfer(LightingGain, gain, run);
    SurfaceLoad load;
    for (int h = 1; h <= 24; ++h)
        load.q[h - 1] = scheduled(h, start, end) ? P * lamp->immediate + Q[h - 1] : Q[h - 1];
    return load;
}

// Half of the heat acts at once during operation and half is delayed as radiant gain: 1000 W gives
// 500 W to each. Unlike lighting, the transfer starts from the full delayed gain.
Expected<SurfaceLoad> SurfaceLoads::equipment(const EquipmentInput& equipment) {
    auto qe = equipmentHeat(equipment.type, equipment.power, run_.sys);
    if (!qe) return unlisted();
    const double start = equipment.start, end = equipment.stop;
    HourlySeries gain{};
    for (int h = 1; h <= 24; ++h)
        if (scheduled(h, start, end)) gain[h - 1] = 0.5 * *qe;
    TransferRun run = equipmentRun;
    run.startValue = 0.5 * *qe;
    const HourlySeries Q = transfer(RadiantGain, gain, run);
    SurfaceLoad load;
    for (int h = 1; h <= 24; ++h) load.q[h - 1] = scheduled(h, start, end) ? 0.5 * *qe + Q[h - 1] : Q[h - 1];
    return load;
}

// The entered load acts undelayed in the scheduled hours. Moisture is one value that ignores the
// schedule; 2 g/s becomes 7200 g/h.
SurfaceLoad SurfaceLoads::otherLoad(const OtherLoadInput& other) {
    SurfaceLoad load;
    for (int h = 1; h <= 24; ++h)
        if (scheduled(h, other.start, other.stop)) load.q[h - 1] = other.coolingLoad;
    // Entered in g/s, as the input panel labels it; every moisture of the results is g/h.
    load.moisture = other.moisture * 3600;
    return load;
}

// Evaporation follows the difference between saturation pressure at the water's temperature and
// the vapour pressure of the room air; it turns negative when the room air has the higher
// pressure.
SurfaceLoad SurfaceLoads::waterSurface(const WaterInput& water, const RoomValues& room) {
    const double pw = SatPressure(water.temperature);
    const double pv = roomAir(room.temperature, room.humidity).pv;
    // Px is in hPa, hence the factor 100. A stored 0 falls back to the standard pressure, which
    // also avoids a division by zero.
    const double pressure = run_.climate.Px * 100 != 0 ? run_.climate.Px * 100 : standardPressure;
    // A water surface adds moisture only.
    SurfaceLoad load;
    // Lower air pressure raises the result: at 1000 hPa the factor 101325 / pressure is 1.01325.
    // The closing 1000 * 3600 brings kg/s to g/h.
    load.moisture = (pw - pv) * 5.689E-8 * water.width * water.length * 101325 / pressure * 1000 * 3600;
    return load;
}

Expected<HourlySeries> SurfaceLoads::envelopePerSquareMetre(int colour, const std::string& typeClass, int orientation,
                                                            const RoomValues& room, double u) {
    auto classNo = typeClassOf(typeClass);
    // Checked before the place lookup, so a row with an unlisted class cannot bring up the place
    // picker.
    if (!classNo) return Expected<HourlySeries>::failure(unlistedValueReason);
    // The optional records that the lookup was made, the pointer inside it what was found. A null
    // pointer is therefore a remembered answer too, meaning a correction of 0, and the lookup is
    // not repeated.
    if (!placeCorrection_) placeCorrection_ = place_.lookup(cltd(), run_.sys.City, report_);
    return EnvelopeCoolingLoad(cltd(), *placeCorrection_, colour, *classNo, orientation, run_.sys.AlphaOut,
                               room.temperature, u);
}

// The key holds only what differs between rows; another varying argument of GlassGain would have
// to join it. Failures are cached as well. window() keeps one returned reference while asking for
// a second, so entries must stay in place when others are added.
const Expected<GlassGainSeries>& SurfaceLoads::glassGain(int L, int panes, double tilt, double azimuth,
                                                        double tRoom) {
    const auto key = std::tuple{L, panes, tilt, azimuth, tRoom};
    auto known = glassGains_.find(key);
    if (known != glassGains_.end()) return known->second;
    const auto& s = run_.sys;
    return glassGains_
        .emplace(key, GlassGain(L, panes, s.ClarityGrade, s.GroundType, run_.tOut, s.GlassExtinction, s.GlassIndex,
                                tRoom, s.AlphaIn, s.AlphaOut, tilt, azimuth, run_.climate.latitude,
                                run_.climate.longitude))
        .first->second;
}

// The azimuth is enough as a key because latitude and longitude are the run's own.
const WallSunAngles& SurfaceLoads::sunAngles(double azimuth) {
    auto known = sunAngles_.find(azimuth);
    if (known != sunAngles_.end()) return known->second;
    return sunAngles_.emplace(azimuth, SunAngles(azimuth, run_.climate.latitude, run_.climate.longitude))
        .first->second;
}

HourlySeries SurfaceLoads::transfer(int gainKind, const HourlySeries& x, const TransferRun& run) {
    const int selector = gainKind == LightingGain ? run_.sys.FurnitureType : run_.sys.RoomStructure;
    // Done before the cache lookup, so that coefficients_ moves on even when the result is already
    // known.
    coefficients_ = RoomTransferCoefficients(gainKind, selector, run_.sys.FloorType, coefficients_);
    // The key is the exact bits of 5 coefficient and start values, 24 hourly gains and 2 words of
    // run settings, 31 words in all. A new input of RunRoomTransfer needs a place here, or
    // different transfers would share a result.
    TransferKey key;
    auto word = key.begin();
    auto put = [&](double value) { std::memcpy(&*word++, &value, sizeof value); };
    for (double v : {coefficients_.v0, coefficients_.v1, coefficients_.v2, coefficients_.w1, run.startValue}) put(v);
    for (double v : x) put(v);
    *word++ = static_cast<uint64_t>(run.days) << 32 | static_cast<uint32_t>(run.firstStep);
    *word = static_cast<uint64_t>(run.resultDay);
    auto known = transfers_.find(key);
    if (known != transfers_.end()) return known->second;
    // Clearing is harmless to callers, which receive a copy of the series.
    if (transfers_.size() >= maxTransfersKept) transfers_.clear();
    return transfers_.emplace(key, RunRoomTransfer(coefficients_, x, run)).first->second;
}

// Each word times its own odd constant, the products summed: no step waits for
// the one before, and a change of any word moves the sum.
size_t SurfaceLoads::TransferKeyHash::operator()(const TransferKey& key) const {
    // The amount added to k is even, so k stays odd, and multiplying by an odd number modulo 2^64
    // loses no bits.
    uint64_t h = 0, k = 0x9e3779b97f4a7c15ULL;
    for (uint64_t word : key) h += (word ^ word >> 29) * k, k += 0x632be59bd9b4e01aULL;
    // Low bits of a product depend only on low bits of its factors, and round doubles such as 0.5
    // end in zeros, so the upper half is folded down.
    return static_cast<size_t>(h ^ h >> 32);
}

// air_ holds one state that the next call overwrites, so h and pv are copied out at once. The key
// has no pressure: air_ must keep the same one throughout the run.
const SurfaceLoads::RoomAir& SurfaceLoads::roomAir(double t, double phi) {
    auto known = roomAir_.find({t, phi});
    if (known != roomAir_.end()) return known->second;
    air_.StateFromDryRH(t, phi);
    return roomAir_.emplace(std::pair{t, phi}, RoomAir{air_.h, air_.pv}).first->second;
}

// Loaded on first need, so rows without a wall or roof among them never read the tables.
const CltdTables& SurfaceLoads::cltd() {
    if (!cltd_) cltd_ = CltdTables::load(dataDir_);
    return *cltd_;
}

}  // namespace qinglan
