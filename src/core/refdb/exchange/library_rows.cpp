#include "refdb/exchange/reference_tables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/numbers.h"
#include "refdb/constructions/layer_text.h"
#include "refdb/exchange/cells.h"
#include "refdb/thermal/calculator_layers.h"
#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/type_class.h"
#include "store/schema.h"

namespace qinglan::refdata {

namespace {

enum Kind { window = 1, externalWall = 3, internalWall = 4, roof = 5 };

struct WindowConstruction {
    const char* name;
    double K;
};

// The U-values the input panel gives a window that is not in the library.
const WindowConstruction windowConstructions[] = {
    {"单层钢窗", 6.4}, {"单层铝合金窗", 6.4}, {"双层钢窗", 3.0}, {"双层铝合金窗", 3.0},
    {"单层木窗", 4.7}, {"单层塑钢窗", 4.7}, {"双层木窗", 2.3}, {"双层塑钢窗", 2.3},
};

// A value the system derives: taken when the cell is empty, and the cell must
// agree with it when filled, unless the library is an engineer's own.
void setDerived(Row& row, const CsvFile& file, const CsvRecord& record, const std::string& field, double derived,
                LibraryOrigin origin) {
    Value given = realCell(file, record, field);
    auto value = std::get_if<double>(&given);
    if (value && origin == LibraryOrigin::Engineer) return;
    if (value && std::fabs(*value - derived) > 1e-9)
        throw std::runtime_error(fmt::format("{}{} 与该窗型的值 {} 不符。", file.where(record, field),
                                             formatGeneral(*value), formatGeneral(derived)));
    row.set(field, derived);
}

void deriveWindowValues(Row& row, const CsvFile& file, const CsvRecord& record, LibraryOrigin origin) {
    const std::string& type = record["Type"];
    const WindowConstruction* construction = nullptr;
    for (const auto& c : windowConstructions)
        if (type == c.name) construction = &c;
    // An engineer's window of another construction is kept with both values given.
    bool givenBoth = !row.isEmpty("K") && !row.isEmpty("Length");
    if (!construction && origin == LibraryOrigin::Engineer && givenBoth) return;
    if (!construction) throw std::runtime_error(file.where(record, "Type") + "窗型“" + type + "”不是已知的窗构造。");
    setDerived(row, file, record, "K", construction->K, origin);
    // Joint length (width + height) × 3 in metres; the library holds millimetres.
    double width = row.real("Width") / 1000, height = row.real("Height") / 1000;
    setDerived(row, file, record, "Length", (width + height) * 3, origin);
}

// A wall or roof of an engineer's library listed without its layers carries
// the K and type class it was given in the library dialogs.
void requireGivenValues(const Row& row, const CsvFile& file, const CsvRecord& record) {
    if (row.isEmpty("K")) throw std::runtime_error(file.where(record, "K") + "K 为空，又没有 Layers。");
    if (row.integer("TY") != internalWall && row.isEmpty("Type"))
        throw std::runtime_error(file.where(record, "Type") + "Type 为空，又没有 Layers。");
}

// A number of the material a layer names. The message names the layer's cell,
// and the material's own line where the materials come from a file.
double materialProperty(const CsvFile& file, const CsvRecord& record, const CsvFile& materials,
                        const CsvRecord& material, const char* column) {
    const std::string& text = material[column];
    const std::string layerCell = file.where(record, "Layers") + "材料“" + material["Name"] + "”的 " + column;
    const std::string source = material.line ? fmt::format("（见 {} 第 {} 行）", materials.path.filename().string(), material.line)
                                           : std::string();
    if (trim(text).empty()) throw std::runtime_error(layerCell + " 为空，无法计算该层" + source + "。");
    auto value = parseReal(text);
    if (!value) throw std::runtime_error(layerCell + "：" + value.error() + source);
    return *value;
}

// The Layers column: NAME:MM[:ALPHA] from the outside in, separated by ';',
// each name a material of materials.csv.
std::vector<CalculatorLayer> layersOf(const CsvFile& file, const CsvRecord& record, const CsvFile& materials) {
    std::vector<CalculatorLayer> layers;
    const std::string& cell = record["Layers"];
    for (size_t start = 0; start <= cell.size();) {
        const size_t end = std::min(cell.find(';', start), cell.size());
        const std::string piece = cell.substr(start, end - start);
        start = end + 1;
        auto text = parseLayerText(piece);
        if (!text) throw std::runtime_error(file.where(record, "Layers") + "构造层“" + piece + "”不是 材料名:厚度mm[:修正系数] 的形式。");
        const CsvRecord* material = materials.find("Name", text->name);
        if (!material) throw std::runtime_error(file.where(record, "Layers") + "材料“" + text->name + "”不在材料表中。");
        CalculatorLayer layer;
        auto property = [&](const char* column) { return materialProperty(file, record, materials, *material, column); };
        layer.conductivity = property("K");
        layer.thickness = text->thickness;
        layer.correction = text->correction;
        layer.mass = MaterialMass{property("Ruo"), property("C")};
        if (auto fault = layerFault(layer)) throw std::runtime_error(file.where(record, "Layers") + std::string(*fault));
        layers.push_back(layer);
    }
    return layers;
}

// K and, for walls and roofs, the type class as the U-value calculator gives
// them for the listed layers; a filled cell must agree with it (K to the two
// decimals the library shows).
void deriveConstructionValues(Row& row, const CsvFile& file, const CsvRecord& record, const CsvFile& materials) {
    const bool internal = row.integer("TY") == internalWall;
    const Construction surfaces;  // outer 18.6, inner 8.7; both faces of an internal wall are indoor
    const double A1 = internal ? surfaces.alphaIn : surfaces.alphaOut, A2 = surfaces.alphaIn;
    const auto layers = layersOf(file, record, materials);
    const double U = uValue(calculatorConstruction(layers, A1, A2));
    if (row.isEmpty("K")) row.set("K", std::round(U * 100) / 100);
    if (std::fabs(row.real("K") - U) > 0.005 + 1e-9)
        throw std::runtime_error(fmt::format("{}{} 与构造层算得的传热系数 {:.3f} 不符。", file.where(record, "K"),
                                             formatGeneral(row.real("K")), U));
    if (internal) return;
    const std::string derived(typeClassNames[inertiaIndices(layers, A1, A2)->typeClass - 1]);
    if (row.isEmpty("Type")) row.set("Type", derived);
    if (row.text("Type") != derived)
        throw std::runtime_error(fmt::format("{}类型 {} 与构造层算得的类型 {} 不符。", file.where(record, "Type"),
                                             row.text("Type"), derived));
}

}  // namespace

std::vector<Row> libraryRows(const CsvFile& envelopes, const CsvFile& materials, LibraryOrigin origin) {
    std::vector<Row> rows;
    for (const auto& record : envelopes.records) {
        Row row(schemas::Lib());
        row.set("TY", integerCell(envelopes, record, "TY")).set("Name", textCell(record, "Name"));
        row.set("Type", textCell(record, "Type"));
        for (const char* field : {"K", "Width", "Height", "Area", "Length", "Hou_glass"})
            row.set(field, realCell(envelopes, record, field));
        auto kind = row.integer("TY");
        if (kind == window) {
            deriveWindowValues(row, envelopes, record, origin);
        } else if (kind != externalWall && kind != roof && kind != internalWall) {
            throw std::runtime_error(envelopes.where(record, "TY") + "“" + record["TY"] + "”不是构造库的类别（1 窗、3 外墙、4 内墙、5 屋面）。");
        } else if (!record["Layers"].empty()) {
            deriveConstructionValues(row, envelopes, record, materials);
        } else if (origin == LibraryOrigin::Engineer) {
            requireGivenValues(row, envelopes, record);
        } else if (kind != internalWall) {
            throw std::runtime_error(envelopes.where(record, "Layers") + "外墙或屋面须列出其构造层。");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
