/*
 * Turns people, lighting and equipment rows into watts and works out the fresh-air load of people
 * rows. The gain functions are stateless and pass an unknown type on as an empty result. FreshAir
 * keeps one moist-air object and caches the enthalpies it yields, so its of() calls share state.
 */
#include "heating/internal_gains.h"

#include "gains/equipment_heat.h"
#include "gains/people_heat.h"
#include "surfaces/surface_values.h"

namespace qinglan {

std::optional<double> peopleHeatOf(const PeopleInput& people, const RoomConditions& room) {
    auto activity = activityOf(people.labour);
    if (!activity) return std::nullopt;
    auto heat = PeopleHeat(*activity, room.t_n);
    if (!heat) return std::nullopt;
    return (heat->sensible + heat->latent) * people.count * people.clustering;
}

std::optional<double> lightingHeatOf(const LightingInput& lighting) {
    auto lamp = lampFractionsOf(lighting.lamp);
    if (!lamp) return std::nullopt;
    return (lamp->delayed + lamp->immediate) * lighting.power;
}

std::optional<double> equipmentHeatOf(const EquipmentInput& equipment, const SystemRecord& system) {
    return equipmentHeat(equipment.type, equipment.power, system);
}

// Both references are kept, so the inputs and the reporter must outlive this object.
FreshAir::FreshAir(const HeatInputs& in, Reporter& report)
    : in_(in), report_(report), air_(psychrometerCoefficient, standardPressure, routine_) {}

// The errors are read before the clear; without the clear, one failed state would make every later
// one count as failed.
bool FreshAir::failed(bool ok) {
    bool reported = !routine_.errors().empty();
    routine_.entries.clear();
    return !ok || reported;
}

std::optional<double> FreshAir::outdoorEnthalpy() {
    if (h_out_) return h_out_;
    air_.B = in_.pressure;
    if (failed(air_.StateFromDryRH(in_.site.tw, in_.Tdm))) {
        report_.error("计算新风负荷出错，请检查室外空气干球和湿球温度！");
        return std::nullopt;
    }
    return h_out_ = air_.h;
}

// The key is the exact pair of temperature and humidity. Failures are not cached, so asking again
// repeats the message.
std::optional<double> FreshAir::roomEnthalpy(const RoomConditions& room) {
    auto key = std::make_pair(room.t_n, room.phi_n);
    if (auto known = h_in_.find(key); known != h_in_.end()) return known->second;
    air_.B = in_.pressure;
    if (failed(air_.StateFromDryRH(room.t_n, room.phi_n))) {
        report_.error("计算新风负荷出错，请检查室内干球温度和相对湿度！");
        return std::nullopt;
    }
    return h_in_[key] = air_.h;
}

std::optional<FreshAirLoad> FreshAir::of(const PeopleInput& people, const RoomConditions& room) {
    auto h_out = outdoorEnthalpy();
    if (!h_out) return std::nullopt;
    auto h_in = roomEnthalpy(room);
    if (!h_in) return std::nullopt;
    FreshAirLoad fresh;
    fresh.volume = room.V_p * people.count;
    // Positive when the room air holds more heat than outdoors: enthalpies 40 and -5 with 120 m³/h
    // give 45 × 120 × freshAirFactor.
    fresh.load = (*h_in - *h_out) * fresh.volume * freshAirFactor;
    return fresh;
}

}  // namespace qinglan
