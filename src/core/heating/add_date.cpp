/*
 * Reads the first record of a table and turns its fields into numbers or display text, whichever
 * type they were stored as.
 */
#include "heating/add_date.h"

#include <fmt/format.h>

#include "base/numbers.h"

namespace qinglan {

std::optional<Row> firstAddDateRow(const Table& table) {
    auto rows = table.rows();
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::string noAddDateRowMessage(const std::filesystem::path& file) {
    return fmt::format("热负荷计算参数表 {} 中没有记录！", file.string());
}

Expected<double> storedNumber(const Row& row, std::string_view field) {
    const Value& v = row.value(field);
    if (auto s = std::get_if<std::string>(&v)) {
        if (trim(*s).empty()) return 0.0;
        return parseReal(*s);
    }
    // Text has been dealt with above, so only a number or an empty value gets here.
    return row.real(field);
}

std::string storedText(const Row& row, std::string_view field) {
    const Value& v = row.value(field);
    // Only numbers need formatting; text and empty values go through text().
    if (auto d = std::get_if<double>(&v)) return formatGeneral(*d);
    return row.text(field);
}

}  // namespace qinglan
