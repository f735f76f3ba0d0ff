// How a grid or a listing shows the rows of a table: a description of each
// column, in display order, and the text of a cell in its column's format.
#pragma once

#include <string>

#include "store/table.h"

namespace qinglan {

enum class CellAlignment { Left, Centre, Right };

struct TableColumn {
    const char* field;
    const char* caption;
    int decimals;             // of the fixed format of a real; -1: a real in the general format, other values as stored
    CellAlignment alignment;  // of the cells; a caption is centred over a centred column, otherwise left
    int width = 0;            // in characters; 0: as wide as the contents
    bool editable = false;    // the grid writes an edit of the cell through the table's own operation
};

// The text of one cell: empty for an empty field, text and whole numbers as
// stored, a real in the column's format.
std::string cellText(const Row& row, const TableColumn& column);
// The same text of a value of the column, appended to `out`, for listings of many rows.
void appendCellText(std::string& out, const Value& value, const TableColumn& column);

}  // namespace qinglan
