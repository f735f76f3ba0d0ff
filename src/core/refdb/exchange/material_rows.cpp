/*
 * Turns each material record into one K_material row, where an empty number stays an empty field.
 */
#include "refdb/exchange/reference_tables.h"

#include "refdb/exchange/cells.h"
#include "store/schema.h"

namespace qinglan::refdata {

std::vector<Row> materialRows(const CsvFile& materials) {
    std::vector<Row> rows;
    // File order, one row per record: callers may pair row i with record i.
    for (const auto& record : materials.records) {
        Row row(schemas::K_material());
        row.set("Name", textCell(record, "Name"));
        for (const char* field : {"Ruo", "K", "C"}) row.set(field, realCell(materials, record, field));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
