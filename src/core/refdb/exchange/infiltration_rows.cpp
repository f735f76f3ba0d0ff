#include "refdb/exchange/reference_tables.h"

#include <stdexcept>

#include "refdb/exchange/cells.h"
#include "store/schema.h"

namespace qinglan::refdata {

std::vector<Row> infiltrationRows(const CsvFile& climate, const CsvFile& factors) {
    for (const auto& record : factors.records)
        if (!climate.find("City", record["City"]))
            throw std::runtime_error(factors.where(record, "City") + "城市 " + record["City"] + " 不在气象参数表中。");
    const Schema& schema = schemas::n_wind();
    std::vector<Row> rows;
    for (const CsvRecord* city : groupedBy(climate, "Province")) {
        Row row(schema);
        row.set("City", textCell(*city, "City"));
        const CsvRecord* known = factors.find("City", (*city)["City"]);
        for (const auto& field : schema.fields) {
            if (field.type != FieldType::Real) continue;
            // Without the code's factors, infiltration is not reduced for any
            // orientation: an upper bound on the safe side of heating design.
            // An empty factor would read as 0 and remove the window's infiltration.
            row.set(field.name, known ? requiredRealCell(factors, *known, field.name) : 1.0);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
