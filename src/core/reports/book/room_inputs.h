// A room's surface rows as the book lists them: one line per row with kind,
// orientation, size, area, U-value and type.
#pragma once

#include <map>
#include <vector>

#include "reports/book/book_document.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// The rows of each room in table order.
std::map<int64_t, std::vector<SurfaceRow>> surfacesByRoom(std::vector<SurfaceRow> rows);

book::Table roomInputTable(const std::vector<SurfaceRow>& rows);

}  // namespace qinglan
