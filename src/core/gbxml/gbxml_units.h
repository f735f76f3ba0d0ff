// The units a gbXML file may declare and the factor that takes a value in
// each to the SI unit the program works in. Factors are the exact
// definitions of the inch (0.0254 m), the pound (0.45359237 kg), the
// international table Btu (1055.05585262 J) and the degree Fahrenheit (5/9 K).
#pragma once

#include <optional>
#include <string_view>

namespace qinglan::gbxml {

enum class Quantity {
    Length,        // m
    Area,          // m²
    Volume,        // m³
    Temperature,   // only checked: no temperature of the file is taken
    UValue,        // W/(m²·K)
    Conductivity,  // W/(m·K)
    Resistance,    // m²·K/W
    Density,       // kg/m³
    SpecificHeat,  // J/(kg·K)
    PowerPerArea,  // W/m²
    PowerPerPerson // W
};

// The factor to SI, or none for a unit name the schema does not define for the quantity.
std::optional<double> siFactor(Quantity quantity, std::string_view unit);

// The Chinese word of the quantity in messages.
std::string_view quantityName(Quantity quantity);

}  // namespace qinglan::gbxml
