// The rows of a reference table as the build ships it.
#pragma once

#include <vector>

#include "store/catalogue.h"
#include "store/table.h"

namespace qinglan::testing {

inline std::vector<Row> shippedRows(const char* file) {
    return Table(std::filesystem::path(QINGLAN_TEST_SHIPPED_DIR) / file, *catalogueEntry(file).schema).rows();
}

}  // namespace qinglan::testing
