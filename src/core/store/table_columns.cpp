/*
 * Turns a stored value into cell text by the type it holds; the single-cell form appends to an
 * empty string, so both agree.
 */
#include "store/table_columns.h"

#include "base/numbers.h"

namespace qinglan {

std::string cellText(const Row& row, const TableColumn& column) {
    std::string text;
    appendCellText(text, row.value(column.field), column);
    return text;
}

void appendCellText(std::string& out, const Value& v, const TableColumn& column) {
    // Decimals apply to stored reals only: an integer 3 stays "3" in a two-decimal column.
    if (const auto* text = std::get_if<std::string>(&v)) out += *text;
    else if (const auto* whole = std::get_if<int64_t>(&v)) out += std::to_string(*whole);
    else if (const auto* real = std::get_if<double>(&v)) {
        if (column.decimals < 0) out += formatGeneral(*real);
        else appendFixed(out, *real, column.decimals);
    }
}

}  // namespace qinglan
