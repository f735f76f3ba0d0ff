/*
 * Looks up the factor that turns a value in a named unit into SI, and the Chinese word for a
 * quantity. Both work from constant data: siFactor searches one table whose rows pair a quantity
 * with a unit name, so a name counts only for its own quantity. An unknown name is answered with
 * an empty optional, and the caller decides what that means.
 */
#include "gbxml/gbxml_units.h"

#include <array>
#include <utility>

namespace qinglan::gbxml {

namespace {

// The compound factors below are built from these few values, so a correction here carries
// through: a square foot is 0.3048 × 0.3048 = 0.09290304 m².
constexpr double foot = 0.3048;
constexpr double inch = 0.0254;
constexpr double mile = 1609.344;
constexpr double yard = 0.9144;
constexpr double pound = 0.45359237;
constexpr double btu = 1055.05585262;
constexpr double hour = 3600;
// A ratio without an offset, which suits units per degree of difference but cannot convert a
// thermometer reading.
constexpr double rankine = 5.0 / 9.0;  // K per °F of difference

// The name is a view of a string literal, so rows own nothing and the table can be constexpr.
struct Unit {
    Quantity quantity;
    std::string_view name;
    double factor;
};

// Each factor multiplies the file's value to give SI. For BtuPerHourSquareFtF, 1055.05585262 /
// 3600 / 0.09290304 / (5/9) is about 5.678, so a U-value of 0.5 becomes about 2.84 W/(m²·K). The
// resistance row is the reciprocal, about 0.176. The array's size follows from the rows, so a unit
// is added by adding a line.
constexpr std::array units{
    Unit{Quantity::Length, "Meters", 1},
    Unit{Quantity::Length, "Centimeters", 0.01},
    Unit{Quantity::Length, "Millimeters", 0.001},
    Unit{Quantity::Length, "Kilometers", 1000},
    Unit{Quantity::Length, "Feet", foot},
    Unit{Quantity::Length, "Inches", inch},
    Unit{Quantity::Length, "Yards", yard},
    Unit{Quantity::Length, "Miles", mile},
    Unit{Quantity::Area, "SquareMeters", 1},
    Unit{Quantity::Area, "SquareCentimeters", 1e-4},
    Unit{Quantity::Area, "SquareMillimeters", 1e-6},
    Unit{Quantity::Area, "SquareKilometers", 1e6},
    Unit{Quantity::Area, "SquareFeet", foot * foot},
    Unit{Quantity::Area, "SquareInches", inch * inch},
    Unit{Quantity::Area, "SquareYards", yard * yard},
    Unit{Quantity::Area, "SquareMiles", mile * mile},
    Unit{Quantity::Volume, "CubicMeters", 1},
    Unit{Quantity::Volume, "CubicCentimeters", 1e-6},
    Unit{Quantity::Volume, "CubicMillimeters", 1e-9},
    Unit{Quantity::Volume, "CubicKilometers", 1e9},
    Unit{Quantity::Volume, "CubicFeet", foot * foot * foot},
    Unit{Quantity::Volume, "CubicInches", inch * inch * inch},
    Unit{Quantity::Volume, "CubicYards", yard * yard * yard},
    Unit{Quantity::Volume, "CubicMiles", mile * mile * mile},
    Unit{Quantity::Temperature, "C", 1},
    Unit{Quantity::Temperature, "K", 1},
    Unit{Quantity::Temperature, "F", rankine},
    Unit{Quantity::Temperature, "R", rankine},
    Unit{Quantity::UValue, "WPerSquareMeterK", 1},
    Unit{Quantity::UValue, "BtuPerHourSquareFtF", btu / hour / (foot * foot) / rankine},
    Unit{Quantity::Conductivity, "WPerMeterK", 1},
    Unit{Quantity::Conductivity, "BtuPerHourFtF", btu / hour / foot / rankine},
    Unit{Quantity::Resistance, "SquareMeterKPerW", 1},
    Unit{Quantity::Resistance, "HrSquareFtFPerBTU", hour * foot * foot * rankine / btu},
    Unit{Quantity::Density, "KgPerCubicM", 1},
    Unit{Quantity::Density, "LbsPerCubicF", pound / (foot * foot * foot)},
    Unit{Quantity::SpecificHeat, "JPerKgK", 1},
    Unit{Quantity::SpecificHeat, "BTUPerLbF", btu / pound / rankine},
    Unit{Quantity::PowerPerArea, "WattPerSquareMeter", 1},
    Unit{Quantity::PowerPerArea, "WattPerSquareFoot", 1 / (foot * foot)},
    Unit{Quantity::PowerPerArea, "BtuPerHourSquareFoot", btu / hour / (foot * foot)},
    Unit{Quantity::PowerPerPerson, "WattPerPerson", 1},
    Unit{Quantity::PowerPerPerson, "BtuPerHourPerson", btu / hour},
};

}  // namespace

// Compares names exactly, including case. Asking for "SquareFeet" as a Length finds nothing,
// although the name exists under Area.
std::optional<double> siFactor(Quantity quantity, std::string_view unit) {
    for (const auto& u : units)
        if (u.quantity == quantity && u.name == unit) return u.factor;
    return std::nullopt;
}

std::string_view quantityName(Quantity quantity) {
    // There is no default branch, so a compiler can warn when a new Quantity has no word here.
    switch (quantity) {
        case Quantity::Length: return "长度";
        case Quantity::Area: return "面积";
        case Quantity::Volume: return "体积";
        case Quantity::Temperature: return "温度";
        case Quantity::UValue: return "传热系数";
        case Quantity::Conductivity: return "导热系数";
        case Quantity::Resistance: return "热阻";
        case Quantity::Density: return "密度";
        case Quantity::SpecificHeat: return "比热";
        case Quantity::PowerPerArea: return "单位面积功率";
        case Quantity::PowerPerPerson: return "每人散热量";
    }
    // Reached only by a value outside the listed enumerators.
    return "";
}

}  // namespace qinglan::gbxml
