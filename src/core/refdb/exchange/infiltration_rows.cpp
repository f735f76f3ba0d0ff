#include "refdb/exchange/reference_tables.h"

#include <stdexcept>

#include "refdb/exchange/cells.h"
#include "store/schema.h"

namespace qinglan::refdata {

std::vector<Row> infiltrationRows(const CsvFile& climate, const CsvFile& factors) {
    for (const auto& record : factors.records)
        if (!climate.find("City", record["City"]))
            throw std::runtime_error(factors.where(record) + "city " + record["City"] + " is not in the climate table");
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
            Value n = known ? realCell(factors, *known, field.name) : Value(1.0);
            // An empty factor would read as 0 and remove the window's infiltration.
            if (std::holds_alternative<std::monostate>(n))
                throw std::runtime_error(factors.where(*known) + field.name + " is empty");
            row.set(field.name, n);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
