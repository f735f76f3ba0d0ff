// Columns of a fixed-pitch text table: titles with their units over aligned cells.
#pragma once

#include <string>
#include <vector>

namespace qinglan {

struct TextColumn {
    std::string title;
    std::string unit;    // "" for none
    size_t width;        // display columns, at least the title's and the unit's
    bool right = true;   // numbers right-aligned, texts left
};

// The title line, the unit line (units in brackets; none without units) and a rule.
std::vector<std::string> tableHeader(const std::vector<TextColumn>& columns);
// The cells aligned in their columns, two blanks apart, trailing blanks cut.
std::string tableLine(const std::vector<TextColumn>& columns, const std::vector<std::string>& cells);
// The width of a line of the table.
size_t tableWidth(const std::vector<TextColumn>& columns);

}  // namespace qinglan
