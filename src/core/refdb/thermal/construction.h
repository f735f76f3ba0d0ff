// A layered construction of walls and roofs as the harmonic routines see it:
// homogeneous layers from the outer surface inwards between two surface films.
#pragma once

#include <vector>

namespace qinglan {

// Thickness and conductivity positive; a layer without mass is an air gap.
struct Layer {
    double thickness = 0;     // δ, m
    double conductivity = 0;  // λ, W/(m·°C)
    double density = 0;       // ρ, kg/m³
    double specificHeat = 0;  // c, kJ/(kg·°C), the unit of the materials table
};

// A layer that resists heat and stores none, as an air gap: its R is the
// given resistance (1 m of conductivity 1/R).
inline Layer masslessLayer(double resistance) { return {resistance, 1.0, 0, 0}; }

struct Construction {
    std::vector<Layer> layers;  // outermost first
    double alphaOut = 18.6;     // outer surface coefficient αw, W/(m²·°C)
    double alphaIn = 8.7;       // inner surface coefficient αn, W/(m²·°C)
};

}  // namespace qinglan
