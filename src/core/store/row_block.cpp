#include "store/row_block.h"

#include <variant>

namespace qinglan {

void RowBlock::push_back(const Row& row) {
    for (const Value& v : row.values_) {
        Cell& c = cells_.emplace_back();
        if (const auto* i = std::get_if<int64_t>(&v)) c.type = Cell::Integer, c.integer = *i;
        else if (const auto* d = std::get_if<double>(&v)) c.type = Cell::Real, c.real = *d;
        else if (const auto* t = std::get_if<std::string>(&v)) c.type = Cell::Text, c.text = textNumber(*t);
    }
}

uint32_t RowBlock::textNumber(const std::string& text) {
    const auto found = textNumbers_.find(text);
    if (found != textNumbers_.end()) return found->second;
    const auto number = static_cast<uint32_t>(texts_.size());
    textNumbers_.emplace(texts_.emplace_back(text), number);
    return number;
}

void RowBlock::forEach(const std::function<void(const Row&, size_t)>& visit) const {
    Row row(*schema_);
    const size_t width = schema_->fields.size();
    for (size_t i = 0; i < size(); ++i) {
        for (size_t f = 0; f < width; ++f) {
            const Cell& c = cells_[i * width + f];
            Value& v = row.values_[f];
            switch (c.type) {
                case Cell::Empty: v = std::monostate{}; break;
                case Cell::Integer: v = c.integer; break;
                case Cell::Real: v = c.real; break;
                case Cell::Text: v = texts_[c.text]; break;
            }
        }
        visit(row, i);
    }
}

}  // namespace qinglan
