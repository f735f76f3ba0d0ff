/*
 * Appends rows as flat cells, texts going into the pool by number.
 */
#include "store/row_block.h"

#include <variant>

namespace qinglan {

void RowBlock::push_back(const Row& row) {
    for (const Value& v : row.values_) {
        // An empty value still adds its cell, left Empty, or the rows after it would shift.
        Cell& c = cells_.emplace_back();
        if (const auto* i = std::get_if<int64_t>(&v)) c.type = Cell::Integer, c.integer = *i;
        else if (const auto* d = std::get_if<double>(&v)) c.type = Cell::Real, c.real = *d;
        else if (const auto* t = std::get_if<std::string>(&v)) c.type = Cell::Text, c.text = texts_.number(*t);
    }
}

}  // namespace qinglan
