#include "refdb/exchange/reference_tables.h"

#include "refdb/exchange/cells.h"
#include "store/schema.h"

namespace qinglan::refdata {

namespace {

// The CSV's Tdl column holds the extreme minimum temperature, not the lowest
// daily mean the table means by Tdl; no source of the latter was found.
const char* const lowestDailyMean = "Tdl";

}  // namespace

std::vector<Row> climateRows(const CsvFile& climate) {
    const Schema& schema = schemas::wea();
    std::vector<Row> rows;
    for (const CsvRecord* record : groupedBy(climate, "Province")) {
        Row row(schema);
        row.set("Province", textCell(*record, "Province")).set("City", textCell(*record, "City"));
        for (const auto& field : schema.fields) {
            if (field.type != FieldType::Real || field.name == lowestDailyMean) continue;
            row.set(field.name, realCell(climate, *record, field.name));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
