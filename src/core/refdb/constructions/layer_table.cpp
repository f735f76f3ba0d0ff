/*
 * Keeps the layers being edited in the K_wall table and converts between its rows and the texts of
 * the boxes. A row is an air gap when its R_a is not 0 and a solid layer otherwise; showLayer
 * reads this mark and saveLayer maintains it. Saving checks and converts all texts first and opens
 * the table only when they are valid.
 */
#include "refdb/constructions/layer_table.h"

#include <algorithm>

#include "base/numbers.h"
#include "refdb/thermal/calculator_layers.h"

namespace qinglan {

namespace {

}  // namespace

// From layer 8 a step of 1 stays at 8, and from layer 1 a step of -1 stays at 1.
int stepLayer(int layer, int step) { return std::clamp(layer + step, firstLayer, lastLayer); }

std::vector<Row> layerRows(const std::filesystem::path& layersFile) {
    return Table(layersFile, schemas::K_wall()).rows();
}

void clearLayers(const std::filesystem::path& layersFile) { Table(layersFile, schemas::K_wall()).clear(); }

std::optional<LayerTexts> showLayer(const std::filesystem::path& layersFile, int layer) {
    for (const auto& row : layerRows(layersFile)) {
        if (row.integer("N") != layer) continue;
        LayerTexts texts;
        // The solid-layer texts are filled for an air gap too, so values the row kept from an
        // earlier solid layer show up again.
        texts.airGap = row.real("R_a") != 0;
        texts.R_a = row.text("R_a");
        texts.K = row.text("K");
        texts.Hou = row.text("Hou");
        texts.K_X = row.text("K_X");
        texts.Material = row.text("Material");
        return texts;
    }
    return std::nullopt;
}

Result saveLayer(const std::filesystem::path& layersFile, int layer, const SurfaceTexts& surfaces,
                 const LayerTexts& typed, Reporter& report) {
    // The coefficients are required here but not stored with the layer.
    if (trim(surfaces.outer).empty() || trim(surfaces.inner).empty())
        return report.error(noSurfaceCoefficients);
    if (!typed.airGap && (trim(typed.K).empty() || trim(typed.Hou).empty() || trim(typed.K_X).empty()))
        return report.error(noLayerData);
    if (typed.airGap && trim(typed.R_a).empty()) return report.error(noAirGapResistance);

    CalculatorLayer values;
    if (typed.airGap) {
        auto R = parseReal(typed.R_a);
        if (!R) return report.error(R.error());
        // Zero has to be refused, because a row with R_a 0 would be read back as a solid layer.
        if (*R <= 0) return report.error(noAirGapResistance);
        values.airResistance = *R;
    } else {
        for (auto [target, text] : {std::pair{&values.conductivity, &typed.K},
                                    {&values.thickness, &typed.Hou}, {&values.correction, &typed.K_X}}) {
            auto value = parseReal(*text);
            if (!value) return report.error(value.error());
            *target = *value;
        }
        if (auto fault = layerFault(values)) return report.error(*fault);
    }

    Table table(layersFile, schemas::K_wall());
    auto rows = table.rows();
    // An air gap leaves K, Hou, K_X and Material as they were. A solid layer must reset R_a to 0,
    // or a former air gap would still be taken for one. An empty material is stored as an empty
    // value.
    auto store = [&](Row& row) {
        if (typed.airGap) {
            row.set("R_a", values.airResistance);
            return;
        }
        row.set("K", values.conductivity).set("Hou", values.thickness).set("K_X", values.correction);
        row.set("R_a", 0.0).set("Material", typed.Material.empty() ? Value() : Value(typed.Material));
    };
    table.transaction([&](Table& t) {
        // Every row with this number is updated, so duplicates stay alike; a row is appended only
        // when there was none. The number itself is not checked against the range 1 to 8.
        bool found = false;
        for (auto& row : rows) {
            if (row.integer("N") != layer) continue;
            found = true;
            store(row);
            t.update(row);
        }
        if (found) return;
        Row added = t.newRow();
        added.set("N", int64_t{layer});
        store(added);
        t.append(added);
    });
    return Result::done();
}

}  // namespace qinglan
