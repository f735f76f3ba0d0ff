// Rows of one schema held as one block of values, row after row, on huge
// pages: an import of 100 000 surface rows holds 60 MB of values, which as a
// heap block per Row took some 15 000 page faults.
#pragma once

#include <functional>
#include <vector>

#include "base/huge_page_allocator.h"
#include "store/table.h"

namespace qinglan {

class RowBlock {
public:
    explicit RowBlock(const Schema& schema) : schema_(&schema) {}

    const Schema& schema() const { return *schema_; }
    size_t size() const { return values_.size() / schema_->fields.size(); }
    // Takes the row's values.
    void push_back(Row&& row);
    // Each row in order with its position, as one Row reused from row to row
    // (valid during the call).
    void forEach(const std::function<void(const Row&, size_t)>& visit) const;

private:
    const Schema* schema_;
    std::vector<Value, HugePageAllocator<Value>> values_;
};

}  // namespace qinglan
