#include "store/row_block.h"

#include <iterator>

namespace qinglan {

void RowBlock::push_back(Row&& row) {
    values_.insert(values_.end(), std::make_move_iterator(row.values_.begin()),
                   std::make_move_iterator(row.values_.end()));
}

void RowBlock::forEach(const std::function<void(const Row&, size_t)>& visit) const {
    Row row(*schema_);
    const size_t width = schema_->fields.size();
    for (size_t i = 0; i < size(); ++i) {
        std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(i * width), width, row.values_.begin());
        visit(row, i);
    }
}

}  // namespace qinglan
