// The layer table K_wall of the U-value calculator: the layers of the
// construction on screen, one row per layer number 1 to 8, shared scratch.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "store/table.h"

namespace qinglan {

inline constexpr int firstLayer = 1;
inline constexpr int lastLayer = 8;

// "←" and "→": one step, never past the first or last layer.
int stepLayer(int layer, int step);

std::vector<Row> layerRows(const std::filesystem::path& layersFile);
void clearLayers(const std::filesystem::path& layersFile);

// The two surface-coefficient boxes.
struct SurfaceTexts {
    std::string outer;  // A1
    std::string inner;  // A2
};

// The layer boxes; the material is the one whose conductivity the picker put
// into the conductivity box, empty when the conductivity was typed.
struct LayerTexts {
    std::string K;
    std::string Hou;
    std::string K_X;
    bool airGap = false;
    std::string R_a;
    std::string Material;
};

// The boxes of the layer of that number from its first row; nothing when the
// table has no such layer (the boxes then keep what they show).
std::optional<LayerTexts> showLayer(const std::filesystem::path& layersFile, int layer);

// Save layer: the boxes checked and converted, then every row of the layer
// number changed (an air gap changes only its R_a) or one row appended.
Result saveLayer(const std::filesystem::path& layersFile, int layer, const SurfaceTexts& surfaces,
                 const LayerTexts& typed, Reporter& report);

}  // namespace qinglan
