// The arithmetic of the U-value calculator: layers as the engineer enters
// them (thickness in mm, a correction factor, air gaps by their resistance),
// their U-value and, when every solid layer's material is known, the thermal
// inertia index D, decrement factor ν, time lag ξ and cooling-load type class
// by the same routines and class bounds that generate the cooling-load
// temperature tables.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "refdb/thermal/construction.h"

namespace qinglan {

struct MaterialMass {
    double density = 0;       // ρ, kg/m³
    double specificHeat = 0;  // c, kJ/(kg·°C)
};

struct CalculatorLayer {
    double conductivity = 0;    // λ, W/(m·°C)
    double thickness = 0;       // δ, mm
    double correction = 1;      // α: the thermal-design code takes λ·α and S·α
    double airResistance = 0;   // R_a, m²·°C/W; non-zero marks an air gap, whose other fields do not count
    std::optional<MaterialMass> mass;  // of its material, when the material is known

    bool isAirGap() const { return airResistance != 0; }
};

inline constexpr std::string_view noLayerData = "请输入结构参数！";
inline constexpr std::string_view noSurfaceCoefficients = "请输入内外表面放热系数！";
inline constexpr std::string_view noAirGapResistance = "请输入空气间层热阻！";

// The message that refuses the layer, if any: a solid layer needs λ, δ and α
// above zero, an air gap a resistance above zero.
std::optional<std::string_view> layerFault(const CalculatorLayer& layer);

// The layers outermost first between the outer (A1) and inner (A2) surface
// coefficients; solid layers of unknown material carry no mass.
Construction calculatorConstruction(const std::vector<CalculatorLayer>& layers, double A1, double A2);

struct InertiaIndices {
    double D = 0;       // Σ R·S
    double nu = 0;      // ν
    double xi = 0;      // ξ, h
    int typeClass = 0;  // 1..6 (Ⅰ..Ⅵ)
};

// Known when every solid layer has its mass.
std::optional<InertiaIndices> inertiaIndices(const std::vector<CalculatorLayer>& layers, double A1, double A2);

}  // namespace qinglan
