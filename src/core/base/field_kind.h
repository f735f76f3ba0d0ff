// What kind of quantity a stored field holds. Checks of typed values are
// written once per kind of quantity, not once per field; the range of each
// kind is in value_limits.h.
#pragma once

namespace qinglan {

enum class FieldKind {
    Length,              // m; signed, a negative size is computed with a warning
    Area,                // m²; 0 where a field overrides an area means "not overridden"
    BuildingArea,        // m², total floor area of a building
    UValue,              // heat-transfer coefficient, W/(m²·°C)
    SurfaceCoefficient,  // film coefficient of an envelope surface, W/(m²·°C)
    Conductivity,        // W/(m·°C), of a material
    GlassThickness,      // mm
    Millimetres,         // mm, of a material layer or a library window
    ThermalResistance,   // m²·°C/W, of an air gap
    Latitude,            // degrees-minutes form, north positive
    Longitude,           // degrees-minutes form, east positive
    Pressure,            // hPa
    WindSpeed,           // m/s
    Count,               // windows, glass layers, people, floors
    Fraction,            // a factor about 0 to 1, such as the clustering coefficient
    Percent,             // %, an addition to a heat loss; negative for the sunny orientations
    Factor,              // a coefficient or ratio of the method
    SafetyFactor,        // multiplier of the calculated loads
    OpticalIndex,        // refractive index or extinction coefficient of glass
    Temperature,         // °C
    RelativeHumidity,    // %
    FreshAirRate,        // m³ per person and hour
    AirFlow,             // m³/h
    Hour,                // an hour of the day on the 24-hour clock
    Power,               // W: lamp and equipment power, a cooling load, a result
    PowerDensity,        // W/m²
    PeopleDensity,       // people per m²
    MoistureRate,        // g/s of a surface row, g/h of a result
    Density,             // kg/m³ of a material
    SpecificHeat,        // kJ/(kg·°C) of a material
    Name,                // a name chosen from a list or typed
    // Codes stored as whole numbers.
    PeakHour,            // 1 to 24
    SurfaceKind,         // FaceNo, 0 room row to 10 water surface
    GroundType,          // 1 to 6
    ClarityGrade,        // 1 to 6
    Colour,              // 1 medium, 2 light
    FurnitureType,       // 1 to 4
    RoomStructure,       // 1 light to 3 heavy
    FloorType,           // 1 to 5
    EquipPlacement,      // 1 to 3
};

}  // namespace qinglan
