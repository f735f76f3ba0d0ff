// The hourly loads of one surface row by its kind: walls and roofs through
// the cooling-load temperature tables, glass, people, lighting and equipment
// through the heat-gain routines and the room transfer function, internal
// walls, other loads and water surfaces directly.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "base/hourly_series.h"
#include "base/reporter.h"
#include "cooling/cltd/cltd_tables.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/engine/room_values.h"
#include "cooling/engine/run_inputs.h"
#include "cooling/gains/room_transfer.h"
#include "cooling/solar/glass_gain.h"
#include "cooling/solar/sun_angles.h"
#include "params/system_record.h"
#include "psychro/moist_air.h"
#include "surfaces/surface_index.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

// What one row contributes, before the safety factor.
struct SurfaceLoad {
    HourlySeries q{};         // hourly cooling load, W
    HourlySeries freshAir{};  // hourly fresh-air load, W (people)
    double moisture = 0;      // g/h (people, other loads, water surfaces)
    double freshAirVolume = 0;  // m³/h (people)
    double latentHeat = 0;      // W (people)
};

// What every row of a run shares.
struct RunConditions {
    SystemRecord sys;
    ClimateValues climate;
    HourlySeries tOut{};                     // outdoor temperature, °C
    double hOutDesign = 0;                   // outdoor design enthalpy, kJ/kg
    std::optional<HourlySeries> hOutHourly;  // hourly outdoor enthalpy, when hourly fresh air is on
};

// Why a row whose text field lies outside its list is skipped.
inline constexpr const char* unlistedValueReason = "类型名称或朝向不在可选范围内";

class SurfaceLoads {
public:
    // `air` carries the run's pressure; `place` the place choice of the dialog.
    SurfaceLoads(const RunConditions& run, const SurfaceIndex& index, MoistAir& air, PlaceChoice& place,
                 std::filesystem::path dataDir, Reporter& report);

    // The loads of a row of kind 1 to 10 in its room; a failure says why the
    // row contributes nothing.
    Expected<SurfaceLoad> of(const SurfaceRow& row, const RoomValues& room);

private:
    Expected<SurfaceLoad> externalWall(int64_t roomNo, const WallInput& wall, const RoomValues& room);
    Expected<SurfaceLoad> window(const WindowInput& window, const RoomValues& room);
    Expected<SurfaceLoad> roof(int64_t roomNo, const RoofInput& roof, const RoomValues& room);
    SurfaceLoad internalWall(const InternalWallInput& wall, const RoomValues& room);
    Expected<SurfaceLoad> skylight(const SkylightInput& skylight, const RoomValues& room);
    Expected<SurfaceLoad> people(const PeopleInput& people, const RoomValues& room);
    Expected<SurfaceLoad> lighting(const LightingInput& lighting);
    Expected<SurfaceLoad> equipment(const EquipmentInput& equipment);
    SurfaceLoad otherLoad(const OtherLoadInput& other);
    SurfaceLoad waterSurface(const WaterInput& water, const RoomValues& room);

    Expected<HourlySeries> envelopePerSquareMetre(int colour, const std::string& typeClass, int orientation,
                                                  const RoomValues& room, double u);
    // The gains of glass of one glazing, position and room temperature are the
    // same for every window that shares them.
    const Expected<GlassGainSeries>& glassGain(int L, int panes, double tilt, double azimuth, double tRoom);
    const WallSunAngles& sunAngles(double azimuth);
    HourlySeries transfer(int gainKind, const HourlySeries& x, const TransferRun& run);
    struct RoomAir {
        double h, pv;
    };
    const RoomAir& roomAir(double t, double phi);
    const CltdTables& cltd();

    const RunConditions& run_;
    const SurfaceIndex& index_;
    MoistAir& air_;
    PlaceChoice& place_;
    std::filesystem::path dataDir_;
    Reporter& report_;

    std::optional<CltdTables> cltd_;
    // Looked up once a run: the answer stays the same once the city is found
    // or a place chosen (cooling/cltd/place_choice.h).
    std::optional<const PlaceCorrection*> placeCorrection_;
    // The coefficients carry over from row to row, so a selector outside its
    // range keeps the values of the row before.
    TransferCoefficients coefficients_;
    std::map<std::tuple<int, int, double, double, double>, Expected<GlassGainSeries>> glassGains_;
    std::map<double, WallSunAngles> sunAngles_;
    std::map<std::pair<double, double>, RoomAir> roomAir_;
    // Rooms repeat floor after floor: a gain series run through the transfer
    // function once serves every row that runs the same series, compared bit
    // for bit (coefficients, start value, the 24 gains, the steps).
    using TransferKey = std::array<uint64_t, 31>;
    struct TransferKeyHash {
        size_t operator()(const TransferKey& key) const;
    };
    static constexpr size_t maxTransfersKept = 4096;
    std::unordered_map<TransferKey, HourlySeries, TransferKeyHash> transfers_;
    // For the same reason the load of a row that depends on its own fields
    // and its room's conditions alone (glass, people, lighting, equipment) is
    // computed once for the rows that repeat them bit for bit, starting from
    // the same transfer coefficients, which it leaves as the row left them.
    template <class Input, class Compute>
    Expected<SurfaceLoad> remembered(const Input& input, const RoomValues& room, Compute&& compute);
    struct RememberedLoad {
        SurfaceLoad load;
        TransferCoefficients coefficients;
    };
    static constexpr size_t maxLoadsKept = 4096;
    std::unordered_map<std::string, RememberedLoad> loads_;
    std::string loadKey_;  // the key of the row at hand, its room kept from row to row
};

}  // namespace qinglan
