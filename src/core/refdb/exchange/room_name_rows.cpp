#include "refdb/exchange/reference_tables.h"

#include "refdb/exchange/cells.h"
#include "store/schema.h"

namespace qinglan::refdata {

// The building-type list lists a type once only when its rows are adjacent.
std::vector<Row> roomNameRows(const CsvFile& roomNames) {
    std::vector<Row> rows;
    for (const CsvRecord* record : groupedBy(roomNames, "Building")) {
        Row row(schemas::RoomName());
        row.set("Building", textCell(*record, "Building")).set("RoomName", textCell(*record, "RoomName"));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qinglan::refdata
