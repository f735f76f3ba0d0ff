#include "base/value_limits.h"

#include <cmath>

#include <fmt/format.h>

#include "base/numbers.h"

namespace qinglan {

ValueLimits limitsOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Length: return {-1e4, 1e4};
        case FieldKind::Area: return {-1e4, 1e4};
        // A building may hold many rooms of the largest size.
        case FieldKind::BuildingArea: return {0, 1e7};
        case FieldKind::GlassThickness: return {0, 100};
        case FieldKind::Millimetres: return {0, 1e5};
        case FieldKind::ThermalResistance: return {0, 100};
        case FieldKind::Latitude: return {-90, 90};
        case FieldKind::Longitude: return {-180, 180};
        // The lowest station and the deepest storm stay well inside.
        case FieldKind::Pressure: return {0, 2000};
        case FieldKind::WindSpeed: return {0, 100};
        case FieldKind::UValue: return {0, 100};
        case FieldKind::SurfaceCoefficient: return {0, 100};
        // Copper, the best conductor a building holds, is about 400.
        case FieldKind::Conductivity: return {0, 1e3};
        case FieldKind::Temperature: return {-100, 100};
        case FieldKind::RelativeHumidity: return {0, 100};
        case FieldKind::SafetyFactor: return {0, 10};
        case FieldKind::Factor: return {0, 10};
        // Above 1 the input dialog only warns.
        case FieldKind::Fraction: return {0, 10};
        case FieldKind::OpticalIndex: return {0, 10};
        // Below −100 % a loss turns into a gain; above 100 % it is doubled.
        case FieldKind::Percent: return {-100, 100};
        case FieldKind::Count: return {0, 1e6};
        case FieldKind::Hour: return {0, 24};
        // Results sum many surfaces, so a power is bounded well above any one row.
        case FieldKind::Power: return {-1e9, 1e9};
        case FieldKind::PowerDensity: return {0, 1e4};
        case FieldKind::PeopleDensity: return {0, 100};
        case FieldKind::FreshAirRate: return {0, 1e4};
        case FieldKind::AirFlow: return {0, 1e10};
        case FieldKind::MoistureRate: return {-1e10, 1e10};
        case FieldKind::Density: return {0, 1e5};
        case FieldKind::SpecificHeat: return {0, 1e3};
        // A text: only its being a number of no sense is refused.
        case FieldKind::Name: return {-HUGE_VAL, HUGE_VAL};
        case FieldKind::PeakHour: return {1, 24};
        case FieldKind::SurfaceKind: return {0, 10};
        case FieldKind::GroundType: return {1, 6};
        case FieldKind::ClarityGrade: return {1, 6};
        case FieldKind::Colour: return {1, 2};
        case FieldKind::FurnitureType: return {1, 4};
        case FieldKind::RoomStructure: return {1, 3};
        case FieldKind::FloorType: return {1, 5};
        case FieldKind::EquipPlacement: return {1, 3};
    }
    return {0, 0};
}

bool withinLimits(FieldKind kind, double value) {
    const ValueLimits limits = limitsOf(kind);
    return std::isfinite(value) && value >= limits.low && value <= limits.high;
}

std::string outOfLimitsMessage(std::string_view field, double value, FieldKind kind) {
    const ValueLimits limits = limitsOf(kind);
    return fmt::format("{} 的数值 {} 超出合理范围（{}～{}）。", field, formatGeneral(value), formatGeneral(limits.low),
                       formatGeneral(limits.high));
}

Expected<double> checkedValue(FieldKind kind, double value, std::string_view field) {
    if (withinLimits(kind, value)) return value;
    return Expected<double>::failure(outOfLimitsMessage(field, value, kind));
}

}  // namespace qinglan
