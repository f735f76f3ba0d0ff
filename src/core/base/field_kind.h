// What kind of quantity a stored field holds. Checks of typed values are
// written once per kind of quantity, not once per field.
#pragma once

namespace qinglan {

enum class FieldKind {
    Length,            // m
    Area,              // m²; 0 where a field overrides an area means "not overridden"
    UValue,            // heat-transfer coefficient, W/(m²·°C)
    GlassThickness,    // mm
    Count,             // windows, glass layers, people
    Fraction,          // a factor between 0 and 1, such as the clustering coefficient
    Temperature,       // °C
    RelativeHumidity,  // %
    FreshAirRate,      // m³ per person and hour
    Hour,              // an hour of the day on the 24-hour clock
    Power,             // W: lamp and equipment power, a cooling load
    MoistureRate,      // g/s
    Name,              // a name chosen from a list or typed
};

}  // namespace qinglan
