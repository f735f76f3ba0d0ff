// Compute of the U-value calculator: the U-value of the layers of the layer
// table and, when every solid layer's material is in the materials table, the
// construction's D, ν, ξ and cooling-load type class.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "refdb/constructions/layer_table.h"
#include "refdb/thermal/calculator_layers.h"

namespace qinglan {

struct WallResult {
    double U = 0;                           // W/(m²·°C)
    std::optional<InertiaIndices> inertia;  // known when every solid layer's material is known
    std::string noInertiaReason;            // why not, when not
};

// Every layer and both coefficients are checked before anything is computed,
// so that no result can come from a zero conductivity or coefficient. The
// layers count from layer 1, the outermost, inwards.
std::optional<WallResult> computeWall(const std::vector<Row>& layers, const std::filesystem::path& materialsFile,
                                      const SurfaceTexts& surfaces, Reporter& report);

// The result box, formatted "0.00".
std::string uValueText(double U);

}  // namespace qinglan
