/*
 * Turns the rows of the layer table and the two surface coefficients into a U-value and, where
 * possible, the inertia indices. All input is checked first, and the first fault is reported and
 * ends the computation without a result. An unknown material is no such fault: the U-value is
 * still returned, with the reason why the indices are missing. Materials are looked up only after
 * the U-value is computed, which does not need them.
 */
#include "refdb/constructions/wall_compute.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/value_limits.h"
#include "refdb/materials/materials.h"
#include "refdb/thermal/harmonic.h"

namespace qinglan {

namespace {

// Empty, zero and negative input give the same message; a positive number must then also pass the
// limits for surface coefficients.
std::optional<double> surfaceCoefficient(const std::string& text, Reporter& report) {
    if (trim(text).empty()) {
        report.error(noSurfaceCoefficients);
        return std::nullopt;
    }
    auto value = parseReal(text);
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    if (*value <= 0) {
        report.error(noSurfaceCoefficients);
        return std::nullopt;
    }
    auto sensible = checkedValue(FieldKind::SurfaceCoefficient, *value, "表面放热系数");
    if (!sensible) {
        report.error(sensible.error());
        return std::nullopt;
    }
    return *value;
}

CalculatorLayer calculatorLayer(const Row& row) {
    CalculatorLayer layer;
    layer.conductivity = row.real("K");
    layer.thickness = row.real("Hou");
    layer.correction = row.real("K_X");
    layer.airResistance = row.real("R_a");
    return layer;
}

// Looks up each solid layer's material; the first layer whose material is not
// known gives the reason.
std::string findMasses(const std::vector<Row>& rows, std::vector<CalculatorLayer>& layers,
                       const std::filesystem::path& materialsFile) {
    // rows and layers must have the same length and order, as they are matched by index. The
    // search goes on after a failure, so later layers still get their mass, but only the first
    // reason is kept. An empty result means that every solid layer was found.
    std::string reason;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (layers[i].isAirGap()) continue;
        const std::string name = rows[i].text("Material");
        const auto number = rows[i].integer("N");
        auto material = name.empty() ? std::nullopt : findMaterial(materialsFile, name);
        if (material)
            layers[i].mass = MaterialMass{material->real("Ruo"), material->real("C")};
        else if (reason.empty())
            reason = name.empty() ? fmt::format("第{}层的导热系数不是从建筑材料库选取的，材料未知", number)
                                  : fmt::format("第{}层的材料“{}”不在建筑材料库中", number, name);
    }
    return reason;
}

}  // namespace

std::optional<WallResult> computeWall(const std::vector<Row>& layers, const std::filesystem::path& materialsFile,
                                      const SurfaceTexts& surfaces, Reporter& report) {
    std::vector<Row> rows = layers;
    // The table order need not follow the layer numbers, but the computation counts from the
    // outside inwards. The stable sort keeps rows with equal numbers in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.integer("N") < b.integer("N"); });
    std::vector<CalculatorLayer> calculator;
    for (const auto& row : rows) {
        calculator.push_back(calculatorLayer(row));
        // Checked layer by layer, so a fault in layer 1 is reported before one in layer 2, and any
        // layer fault before a bad coefficient.
        if (auto fault = layerFault(calculator.back())) {
            report.error(*fault);
            return std::nullopt;
        }
        if (auto senseless = senselessField(row)) {
            report.error(fmt::format("第{}层：{}", row.integer("N"), *senseless));
            return std::nullopt;
        }
    }
    const auto A1 = surfaceCoefficient(surfaces.outer, report);
    if (!A1) return std::nullopt;
    const auto A2 = surfaceCoefficient(surfaces.inner, report);
    if (!A2) return std::nullopt;

    WallResult result;
    result.U = uValue(calculatorConstruction(calculator, *A1, *A2));
    // Without layers the U-value rests on the two coefficients alone, and there is nothing to
    // compute indices from.
    if (rows.empty()) {
        result.noInertiaReason = "没有结构层";
        return result;
    }
    result.noInertiaReason = findMasses(rows, calculator, materialsFile);
    // Also called when a reason was found; the layers concerned then carry no mass.
    result.inertia = inertiaIndices(calculator, *A1, *A2);
    return result;
}

std::string uValueText(double U) { return formatFixed(U, 2); }

}  // namespace qinglan
