/*
 * Turns a construction's chain of layer and material ids into a U-value and a cooling-load type
 * class. materialsOf resolves the ids, and its list feeds both layeredUValue and layeredTypeClass,
 * which convert it to the calculator's layers in the same way; nearestLibraryClass needs only a
 * U-value. An empty list or optional means that the value could not be derived, and it passes down
 * the chain: no materials, no layers, no result.
 */
#include "gbxml/construction_values.h"

#include <cmath>
#include <map>

#include "refdb/thermal/calculator_layers.h"
#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/type_class.h"

namespace qinglan::gbxml {

namespace {

// The calculator's surface coefficients αw and αn, W/(m²·°C).
constexpr double alphaOut = 18.6;
constexpr double alphaIn = 8.7;

// Thickness and conductivity win over an R-value, which counts only when one of the two is missing
// or not positive. A wall layer of 0.24 m becomes 240 mm.
std::optional<CalculatorLayer> calculatorLayer(const Material& m) {
    CalculatorLayer layer;
    if (m.thickness && m.conductivity && *m.thickness > 0 && *m.conductivity > 0) {
        layer.thickness = *m.thickness * 1000;  // mm
        layer.conductivity = *m.conductivity;
        // Without both density and specific heat the layer keeps no mass; its resistance can still
        // be computed.
        if (m.density && m.specificHeat && *m.density > 0 && *m.specificHeat > 0)
            layer.mass = MaterialMass{*m.density, *m.specificHeat / 1000};  // kJ/(kg·°C)
        return layer;
    }
    if (m.resistance && *m.resistance > 0) {
        layer.airResistance = *m.resistance;
        return layer;
    }
    return std::nullopt;
}

std::optional<std::vector<CalculatorLayer>> calculatorLayers(const std::vector<const Material*>& materials) {
    if (materials.empty()) return std::nullopt;
    std::vector<CalculatorLayer> layers;
    for (const Material* m : materials) {
        auto layer = calculatorLayer(*m);
        // One unusable material voids the whole list, since leaving it out would understate the
        // resistance and raise the U-value.
        if (!layer) return std::nullopt;
        layers.push_back(*layer);
    }
    return layers;
}

}  // namespace

// The returned pointers point into the model, so it must outlive them. Where an id occurs twice,
// the first entry counts, because emplace does not overwrite.
std::vector<const Material*> materialsOf(const Construction& construction, const Model& model) {
    std::map<std::string_view, const LayerRef*> layers;
    for (const auto& l : model.layers) layers.emplace(l.id, &l);
    std::map<std::string_view, const Material*> materials;
    for (const auto& m : model.materials) materials.emplace(m.id, &m);
    std::vector<const Material*> out;
    for (const auto& layerId : construction.layerIds) {
        auto layer = layers.find(layerId);
        // An unknown id gives an empty list instead of a partial one, which would pass for a
        // thinner construction.
        if (layer == layers.end()) return {};
        for (const auto& materialId : layer->second->materialIds) {
            auto m = materials.find(materialId);
            if (m == materials.end()) return {};
            out.push_back(m->second);
        }
    }
    return out;
}

std::optional<double> layeredUValue(const std::vector<const Material*>& materials) {
    auto layers = calculatorLayers(materials);
    if (!layers) return std::nullopt;
    return uValue(calculatorConstruction(*layers, alphaOut, alphaIn));
}

std::optional<std::string> layeredTypeClass(const std::vector<const Material*>& materials) {
    auto layers = calculatorLayers(materials);
    if (!layers) return std::nullopt;
    auto indices = inertiaIndices(*layers, alphaOut, alphaIn);
    if (!indices) return std::nullopt;
    // The class number counts from 1, the name table from 0.
    return std::string(typeClassNames[indices->typeClass - 1]);
}

// The comparison is strict, so a tie goes to the earlier entry: for K = 1.0, entries of 0.5 and
// 1.5 are equally near and the one listed first wins.
std::optional<std::string> nearestLibraryClass(double K, const std::vector<LibraryConstruction>& library) {
    const LibraryConstruction* nearest = nullptr;
    for (const auto& entry : library)
        if (!nearest || std::fabs(entry.K - K) < std::fabs(nearest->K - K)) nearest = &entry;
    if (!nearest) return std::nullopt;
    return nearest->typeClass;
}

}  // namespace qinglan::gbxml
