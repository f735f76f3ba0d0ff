/*
 * Copies a text byte by byte and writes the three characters that would break a row as
 * two-character escapes.
 */
#include "table_cells.h"

namespace qtz {

std::string tableCell(std::string_view text) {
    std::string cell;
    cell.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t': cell += "\\t"; break;
            case '\n': cell += "\\n"; break;
            case '\r': cell += "\\r"; break;
            default: cell += c;
        }
    }
    return cell;
}

}  // namespace qtz
