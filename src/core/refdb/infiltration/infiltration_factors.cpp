/*
 * Looks up, saves and deletes a city's infiltration factors, one per orientation, for a caller
 * that works with typed text. All three find the city's row by exact name through the same helper,
 * and the orientation list decides which fields are read and written. Saving requires the city in
 * the climate table and checks all factors before it touches the stored row.
 */
#include "refdb/infiltration/infiltration_factors.h"

#include <algorithm>

#include "base/numbers.h"
#include "store/table.h"

namespace qinglan {

namespace {

constexpr const char* refusedValue = "输入数据不能为负数或为空数！";

// The row comes back with its rowid, which saving and deleting need to address it.
std::optional<Row> firstRowOf(const Table& table, const std::string& city) {
    for (auto& row : table.rows())
        if (row.text("City") == city) return std::move(row);
    return std::nullopt;
}

}  // namespace

const std::vector<FactorOrientation>& factorOrientations() {
    static const std::vector<FactorOrientation> orientations = {
        {"北", "N"}, {"东北", "NE"}, {"东", "E"}, {"东南", "SE"}, {"南", "S"}, {"西南", "SW"}, {"西", "W"}, {"西北", "NW"},
    };
    return orientations;
}

std::vector<std::string> climateCityList(const std::filesystem::path& climateFile) {
    std::vector<std::string> cities;
    for (const auto& row : Table(climateFile, schemas::wea()).rows()) cities.push_back(row.text("City"));
    return cities;
}

std::optional<std::map<std::string, std::string>> loadInfiltrationFactors(const std::filesystem::path& infiltrationFile,
                                                                           const std::string& city) {
    auto row = firstRowOf(Table(infiltrationFile, schemas::n_wind()), city);
    if (!row) return std::nullopt;
    // No row at all gives nullopt; a row with an empty field gives an empty text for it.
    std::map<std::string, std::string> texts;
    for (const auto& o : factorOrientations()) texts[o.field] = row->isEmpty(o.field) ? "" : formatGeneral(row->real(o.field));
    return texts;
}

Result saveInfiltrationFactors(const InfiltrationFiles& files, const std::string& city,
                               const std::map<std::string, std::string>& typed, Reporter& report) {
    // trim serves only this test; the name is then compared as typed, so surrounding blanks make
    // it an unknown city.
    if (trim(city).empty()) return report.error("请输入城市名称！");
    auto cities = climateCityList(files.climate);
    if (std::find(cities.begin(), cities.end(), city) == cities.end())
        return report.error("没有该城市的气象参数,请添加！");
    Table table(files.infiltration, schemas::n_wind());
    Row row = firstRowOf(table, city).value_or(table.newRow());
    row.set("City", city);
    // Only the local row changes in this loop, so a refusal at the eighth factor leaves the stored
    // seven untouched.
    for (const auto& o : factorOrientations()) {
        auto it = typed.find(o.field);
        std::string text = it == typed.end() ? std::string() : it->second;
        // An empty factor would read as 0 and remove the windows' infiltration.
        if (trim(text).empty()) return report.error(refusedValue);
        auto n = parseReal(text);
        if (!n) return report.error(n.error());
        // Zero is accepted; only empty, unreadable or negative input is refused.
        if (*n < 0) return report.error(refusedValue);
        row.set(o.field, *n);
    }
    // A rowid of 0 marks a row that newRow made and the table does not hold yet.
    if (row.rowid == 0) table.append(row);
    else table.update(row);
    return Result::done();
}

Result deleteInfiltrationFactors(const std::filesystem::path& infiltrationFile, const std::string& selectedCity,
                                 Reporter& report) {
    if (selectedCity.empty()) return report.error("请选择城市名称！");
    if (!report.question("确实要删除该城市的冷风渗透朝向修正系数吗？")) return Result::stopped();
    Table table(infiltrationFile, schemas::n_wind());
    // A city without a row is not an error: nothing is removed and the result is still done.
    if (auto row = firstRowOf(table, selectedCity)) table.remove(row->rowid);
    return Result::done();
}

}  // namespace qinglan
