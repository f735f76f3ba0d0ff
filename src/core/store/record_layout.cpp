#include "store/record_layout.h"

#include <cmath>

#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

double finiteReal(const RecordBuffer& b, size_t offset, const char* field) {
    const double value = b.getReal(offset);
    if (!std::isfinite(value))
        throw StoreError(fmt::format("记录文件中字段 {} 的数值 {} 无效，文件已损坏", field, value));
    return value;
}

}  // namespace qinglan
