#include "refdb/exchange/reference_tables.h"

#include <cmath>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "refdb/exchange/cells.h"
#include "refdb/thermal/type_class.h"
#include "store/schema.h"

namespace qinglan::refdata {

namespace {

enum Kind { window = 1, externalWall = 3, internalWall = 4, roof = 5 };

const char* const typeClassNames[typeClassCount] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};

struct WindowConstruction {
    const char* name;
    double K;
};

// The U-values the input panel gives a window that is not in the library.
const WindowConstruction windowConstructions[] = {
    {"单层钢窗", 6.4}, {"单层铝合金窗", 6.4}, {"双层钢窗", 3.0}, {"双层铝合金窗", 3.0},
    {"单层木窗", 4.7}, {"单层塑钢窗", 4.7}, {"双层木窗", 2.3}, {"双层塑钢窗", 2.3},
};

// The Source column of a wall or roof states its thermal inertia as
// "thermal inertia D=ΣR·S=3.64".
double thermalInertia(const CsvFile& file, const CsvRecord& record) {
    static const std::regex pattern(R"(thermal inertia D=(?:[^=;]*=)?\s*([0-9]+(?:\.[0-9]+)?))");
    std::smatch match;
    const std::string& source = record["Source"];
    if (!std::regex_search(source, match, pattern))
        throw std::runtime_error(file.where(record) + "no type class and no thermal inertia D in Source");
    return std::stod(match[1].str());
}

// A value the system derives: taken when the cell is empty, and the cell must
// agree with it when filled, unless the values given are to be kept.
void setDerived(Row& row, const CsvFile& file, const CsvRecord& record, const std::string& field, double derived,
                GivenWindowValues rule) {
    Value given = realCell(file, record, field);
    auto value = std::get_if<double>(&given);
    if (value && rule == GivenWindowValues::Kept) return;
    if (value && std::fabs(*value - derived) > 1e-9)
        throw std::runtime_error(fmt::format("{}{} {} differs from the window-type value {}", file.where(record),
                                             field, *value, derived));
    row.set(field, derived);
}

void deriveWindowValues(Row& row, const CsvFile& file, const CsvRecord& record, GivenWindowValues rule) {
    const std::string& type = record["Type"];
    const WindowConstruction* construction = nullptr;
    for (const auto& c : windowConstructions)
        if (type == c.name) construction = &c;
    // A window of another construction is kept only with both values given.
    bool givenBoth = !row.isEmpty("K") && !row.isEmpty("Length");
    if (!construction && rule == GivenWindowValues::Kept && givenBoth) return;
    if (!construction) throw std::runtime_error(file.where(record) + "window type " + type + " is not a construction");
    setDerived(row, file, record, "K", construction->K, rule);
    // Joint length (width + height) × 3 in metres; the library holds millimetres.
    double width = row.real("Width") / 1000, height = row.real("Height") / 1000;
    setDerived(row, file, record, "Length", (width + height) * 3, rule);
}

}  // namespace

std::vector<Row> libraryRows(const CsvFile& envelopes, GivenWindowValues given) {
    std::vector<Row> rows;
    for (const auto& record : envelopes.records) {
        Row row(schemas::Lib());
        row.set("TY", integerCell(envelopes, record, "TY")).set("Name", textCell(record, "Name"));
        row.set("Type", textCell(record, "Type"));
        for (const char* field : {"K", "Width", "Height", "Area", "Length", "Hou_glass"})
            row.set(field, realCell(envelopes, record, field));
        auto kind = row.integer("TY");
        if (kind == window) {
            deriveWindowValues(row, envelopes, record, given);
        } else if ((kind == externalWall || kind == roof) && row.isEmpty("Type")) {
            row.set("Type", std::string(typeClassNames[typeClassForInertia(thermalInertia(envelopes, record)) - 1]));
        } else if (kind != externalWall && kind != roof && kind != internalWall) {
            throw std::runtime_error(envelopes.where(record) + "TY " + record["TY"] + " is not a library kind");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
