#include "surfaces/editing/stored_text.h"

#include "base/numbers.h"

namespace qinglan {

std::string storedText(const RowView& row, size_t field) {
    if (row.isEmpty(field)) return "";
    // What the row really holds is asked before the field's declared type, so text in a numeric
    // field comes back unconverted.
    if (row.holdsText(field)) return std::string(row.storedText(field));
    if (row.schema().fields[field].type == FieldType::Integer) return std::to_string(row.integer(field));
    return formatGeneral(row.real(field));
}

}  // namespace qinglan
