/*
 * Reads and edits the wea table, opening it afresh from the given path in each call, so nothing is
 * cached between calls. Values travel as text: loading turns a row's numbers into a map keyed by
 * field name, and saving takes such a map back, converts all of it and only then touches the
 * table. climateBoxOrder drives both directions, so a column missing from it is neither shown nor
 * stored. A save may also add a row to the separate n_wind table, which deleting a city leaves
 * alone.
 */
#include "refdb/climate/climate_table.h"

#include <algorithm>

#include "base/numbers.h"
#include "store/table.h"

namespace qinglan {

namespace {

// Province and city form the key together; the city alone could match a row of another province.
bool isRowOf(const Row& row, const std::string& province, const std::string& city) {
    return row.text("Province") == province && row.text("City") == city;
}

// A field missing from the map counts as an empty box, so a caller may leave optional fields out.
std::string boxText(const std::map<std::string, std::string>& values, std::string_view field) {
    auto it = values.find(std::string(field));
    return it == values.end() ? std::string() : it->second;
}

// Checks, then converts, the boxes in their order; an empty optional box
// stays empty. Nothing when a box was refused (already reported).
std::optional<std::map<std::string_view, Value>> convertBoxes(const ClimateTexts& typed, Reporter& report) {
    // The required boxes are all tested before any text is parsed. With "abc" in Bw and nothing in
    // Dj, the empty Dj is what gets reported, although Bw comes first in the order.
    for (auto field : climateBoxOrder())
        if (climateValueRequired(field) && trim(boxText(typed.values, field)).empty()) {
            report.error("输入数据不能为负数或为空数！");
            return std::nullopt;
        }
    // The keys are views of the literals in climateBoxOrder and so stay valid after the return; a
    // view of a local string would dangle.
    std::map<std::string_view, Value> converted;
    for (auto field : climateBoxOrder()) {
        std::string text = boxText(typed.values, field);
        if (trim(text).empty()) {
            // The empty value is stored rather than the field skipped, so that saving a cleared
            // box also clears the number the row held before.
            converted[field] = std::monostate{};
            continue;
        }
        auto value = parseReal(text);
        if (!value) {
            report.error(value.error());
            return std::nullopt;
        }
        converted[field] = *value;
    }
    return converted;
}

// The infiltration rows are looked up by city only, so cities of the same name in two provinces
// share one row.
bool hasInfiltrationRow(const std::filesystem::path& infiltrationFile, const std::string& city) {
    auto rows = Table(infiltrationFile, schemas::n_wind()).rows();
    return std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.text("City") == city; });
}

void appendDefaultInfiltrationRow(const std::filesystem::path& infiltrationFile, const std::string& city) {
    Table table(infiltrationFile, schemas::n_wind());
    Row row = table.newRow();
    row.set("City", city);
    for (const char* orientation : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) row.set(orientation, 1.0);
    table.append(row);
}

}  // namespace

// The names are passed straight to Row as column names, so they must match the schema. A new value
// column has to be added here before it can be loaded or saved.
const std::vector<std::string_view>& climateBoxOrder() {
    static const std::vector<std::string_view> order = {
        "Bw",  "Dj",  "H",   "Pd",  "Px",  "Twx", "Twm", "Ty",  "Tdn", "Tdk", "Tdl",
        "Tdt", "Txt", "Txk", "Txd", "Txc", "Tdm", "Txm", "Tm",  "Vdm", "Vd",  "Vx"};
    return order;
}

// Eleven of the 22 fields are required and any other name counts as optional. A required name must
// also stand in climateBoxOrder, because convertBoxes tests only the fields listed there.
bool climateValueRequired(std::string_view field) {
    static const std::vector<std::string_view> read = {"Bw",  "Dj",  "Pd",  "Px",  "Tdm", "Twx",
                                                       "Tdn", "Tdk", "Txk", "Txd", "Vdm"};
    return std::find(read.begin(), read.end(), field) != read.end();
}

std::vector<std::string> climateProvinces(const std::filesystem::path& climateFile) {
    std::vector<std::string> provinces;
    for (const auto& row : Table(climateFile, schemas::wea()).rows()) {
        std::string province = row.text("Province");
        // Searching the result instead of using a set keeps the order of first occurrence, which a
        // sorted set would lose.
        if (std::find(provinces.begin(), provinces.end(), province) == provinces.end()) provinces.push_back(province);
    }
    return provinces;
}

std::vector<std::string> climateCities(const std::filesystem::path& climateFile, const std::string& province) {
    std::vector<std::string> cities;
    for (const auto& row : Table(climateFile, schemas::wea()).rows())
        if (row.text("Province") == province) cities.push_back(row.text("City"));
    return cities;
}

// No table is read here, so a city without a row passes; a caller notices that only when its own
// search finds nothing.
Result checkClimateChoice(const std::string& province, const std::string& selectedCity, Reporter& report) {
    if (province.empty()) return report.error("请输入省市城市名称！");
    if (selectedCity.empty()) return report.error("请选择城市名称！");
    return Result::done();
}

std::optional<std::map<std::string, std::string>> loadClimateRow(const std::filesystem::path& climateFile,
                                                                  const std::string& province,
                                                                  const std::string& city) {
    for (const auto& row : Table(climateFile, schemas::wea()).rows()) {
        if (!isRowOf(row, province, city)) continue;
        std::map<std::string, std::string> values;
        // A null column becomes an empty box, while a stored 0 is shown as a number; the two must
        // stay distinct because a save writes them back differently.
        for (auto field : climateBoxOrder())
            values[std::string(field)] = row.isEmpty(field) ? "" : formatGeneral(row.real(field));
        return values;
    }
    return std::nullopt;
}

Result saveClimateRow(const ClimateFiles& files, const ClimateTexts& typed, Reporter& report) {
    if (typed.Province.empty()) return report.error("请输入省市名称！");
    if (typed.City.empty()) return report.error("请输入城市名称！");
    auto converted = convertBoxes(typed, report);
    if (!converted) return Result::stopped();

    Table climate(files.climate, schemas::wea());
    std::vector<Row> rows = climate.rows();
    auto existing = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return isRowOf(r, typed.Province, typed.City); });
    // Starting from a copy of the stored row keeps its rowid and the columns that have no box.
    // When several rows match, only the first is changed.
    Row row = existing == rows.end() ? climate.newRow() : *existing;
    row.set("Province", typed.Province).set("City", typed.City);
    for (const auto& [field, value] : *converted) row.set(field, value);

    // Asked before the climate row is written, so that an exception while reading n_wind leaves
    // the climate table as it was.
    bool addInfiltration = !hasInfiltrationRow(files.infiltration, typed.City);
    if (existing == rows.end()) climate.append(row);
    else climate.update(row);
    if (addInfiltration) appendDefaultInfiltrationRow(files.infiltration, typed.City);
    return Result::done();
}

Result deleteClimateRow(const std::filesystem::path& climateFile, const std::string& province,
                        const std::string& selectedCity, Reporter& report) {
    if (!checkClimateChoice(province, selectedCity, report)) return Result::stopped();
    // Declining ends the operation without an error message and before the table is opened.
    if (!report.question("确实要删除该城市气象参数吗？")) return Result::stopped();

    Table climate(climateFile, schemas::wea());
    for (const auto& row : climate.rows()) {
        if (!isRowOf(row, province, selectedCity)) continue;
        climate.remove(row.rowid);
        // Stops at the first match, so a second row with the same province and city would stay.
        // When no row matches, the result is still done.
        break;
    }
    return Result::done();
}

}  // namespace qinglan
