/*
 * Lays out table lines from column widths measured in display columns. Titles, units and data rows
 * all pass through tableLine, which is what keeps them aligned with one another, and tableWidth
 * gives the length of the rule beneath the header.
 */
#include "reports/text_table.h"

#include "reports/text_report_file.h"

namespace qinglan {

namespace {
constexpr size_t gap = 2;
}

std::string tableLine(const std::vector<TextColumn>& columns, const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line.append(gap, ' ');
        // A row with fewer cells than columns is filled up with blanks.
        const std::string& cell = i < cells.size() ? cells[i] : std::string();
        line += columns[i].right ? padLeft(cell, columns[i].width) : padRight(cell, columns[i].width);
    }
    // For a line of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::vector<std::string> tableHeader(const std::vector<TextColumn>& columns) {
    std::vector<std::string> titles, units;
    bool anyUnit = false;
    for (const auto& c : columns) {
        titles.push_back(c.title);
        units.push_back(c.unit.empty() ? "" : "(" + c.unit + ")");
        anyUnit = anyUnit || !c.unit.empty();
    }
    std::vector<std::string> header{tableLine(columns, titles)};
    if (anyUnit) header.push_back(tableLine(columns, units));
    header.push_back(std::string(tableWidth(columns), '-'));
    return header;
}

size_t tableWidth(const std::vector<TextColumn>& columns) {
    size_t width = 0;
    for (const auto& c : columns) width += c.width;
    // Widths 4 and 6 give 4 + 6 + 2 = 12. Without columns the count minus one would wrap, hence
    // the separate case.
    return columns.empty() ? 0 : width + gap * (columns.size() - 1);
}

}  // namespace qinglan
