/*
 * Reads single fields with their checks for readLayout: each function fetches the raw value and
 * throws DamagedField when it breaks a rule. File and record number are left to
 * damagedRecordMessage, which FixedRecord::fromFile calls.
 */
#include "store/record_layout.h"

#include <cmath>

#include <fmt/format.h>

#include "base/gb2312.h"
#include "base/numbers.h"

namespace qinglan {

double storedReal(const RecordBuffer& b, size_t offset, const char* field, std::optional<FieldKind> kind) {
    const double value = b.getReal(offset);
    // Applies with or without a kind, as no stored real may be NaN or infinite.
    if (!std::isfinite(value)) throw DamagedField(fmt::format("字段 {} 的数值 {} 无效", field, value));
    if (kind && !withinLimits(*kind, value)) throw DamagedField(outOfLimitsMessage(field, value, *kind));
    return value;
}

int32_t storedInteger(const RecordBuffer& b, size_t offset, const char* field, std::optional<FieldKind> kind) {
    const int32_t value = b.getInt(offset);
    if (kind && !withinLimits(*kind, value)) throw DamagedField(outOfLimitsMessage(field, value, *kind));
    return value;
}

std::string storedText(const RecordBuffer& b, size_t offset, size_t capacity, const char* field) {
    // The length byte is read directly, since getText would cut an excessive one to the capacity
    // and hide the damage.
    const size_t length = b.bytes()[offset];
    if (length > capacity)
        throw DamagedField(fmt::format("字段 {} 的长度 {} 超过其容量 {} 个字节", field, length, capacity));
    auto text = fromGb2312Strict(std::string_view(reinterpret_cast<const char*>(b.bytes().data() + offset + 1), length));
    if (!text) throw DamagedField(fmt::format("字段 {} 含有不是GB2312编码的字节", field));
    return *text;
}

std::string damagedRecordMessage(const std::filesystem::path& file, size_t record, const DamagedField& damage) {
    // Records count from 0 in the code and from 1 in the message.
    return fmt::format("文件 {} 的第 {} 条记录已损坏：{}", file.string(), record + 1, damage.what());
}

}  // namespace qinglan
