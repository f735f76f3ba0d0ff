/*
 * Turns a stored value into display text by its variant type; only a real looks at the column's
 * decimals, so whole 3 stays "3" in a two-decimal column.
 */
#include "store/table_columns.h"

#include "base/numbers.h"

namespace qinglan {

std::string cellText(const Row& row, const TableColumn& column) {
    const Value& v = row.value(column.field);
    if (const auto* text = std::get_if<std::string>(&v)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&v)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&v))
        return column.decimals < 0 ? formatGeneral(*real) : formatFixed(*real, column.decimals);
    return "";
}

}  // namespace qinglan
