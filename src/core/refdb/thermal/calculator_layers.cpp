/*
 * Turns the calculator's layers into a Construction and derives the inertia figures from it.
 * layerFault is a separate check that the conversion does not call, so callers have to run it
 * themselves.
 */
#include "refdb/thermal/calculator_layers.h"

#include <algorithm>

#include "refdb/thermal/approximate.h"
#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/type_class.h"

namespace qinglan {

namespace {

// S ∝ √(λ·ρ·c): correcting λ and ρ·c by α corrects both λ and S by α.
Layer correctedLayer(const CalculatorLayer& layer) {
    // A layer without mass data gets the default values here; inertiaIndices turns such layers
    // away before it converts them.
    const MaterialMass mass = layer.mass.value_or(MaterialMass{});
    // Thickness comes in millimetres, so 240 becomes 0.24 m.
    return {layer.thickness / 1000, layer.conductivity * layer.correction, mass.density,
            mass.specificHeat * layer.correction};
}

}  // namespace

std::optional<std::string_view> layerFault(const CalculatorLayer& layer) {
    if (layer.isAirGap()) {
        // Zero is accepted as a resistance; only a negative value counts as not given.
        if (layer.airResistance < 0) return noAirGapResistance;
        return std::nullopt;
    }
    if (layer.conductivity <= 0 || layer.thickness <= 0 || layer.correction <= 0) return noLayerData;
    return std::nullopt;
}

Construction calculatorConstruction(const std::vector<CalculatorLayer>& layers, double A1, double A2) {
    Construction c;
    c.alphaOut = A1;
    c.alphaIn = A2;
    for (const auto& layer : layers)
        c.layers.push_back(layer.isAirGap() ? masslessLayer(layer.airResistance) : correctedLayer(layer));
    return c;
}

std::optional<InertiaIndices> inertiaIndices(const std::vector<CalculatorLayer>& layers, double A1, double A2) {
    // Air gaps are exempt because they become massless layers. One solid layer without mass data
    // is enough to give no indices at all.
    if (std::any_of(layers.begin(), layers.end(), [](const auto& l) { return !l.isAirGap() && !l.mass; }))
        return std::nullopt;
    const Construction c = calculatorConstruction(layers, A1, A2);
    InertiaIndices indices;
    indices.D = thermalInertia(c);
    indices.nu = decrementFactor(c);
    indices.xi = timeLag(c);
    indices.typeClass = typeClassForInertia(indices.D);
    return indices;
}

}  // namespace qinglan
