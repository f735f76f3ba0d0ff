/*
 * Converts the cells of a CSV record into values for the store tables. Blank cells become the
 * empty value, and a cell that cannot be converted throws a runtime_error naming its place, so an
 * import ends at its first bad cell. groupedBy works on whole records and only rearranges them.
 */
#include "refdb/exchange/cells.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/gb2312.h"
#include "base/numbers.h"

namespace qinglan::refdata {

Value realCell(const CsvFile& file, const CsvRecord& record, const std::string& column) {
    const std::string& text = record[column];
    if (trim(text).empty()) return std::monostate{};
    auto value = parseReal(text);
    if (!value) throw std::runtime_error(file.where(record, column) + value.error());
    return *value;
}

// A blank cell is the only case in which realCell returns no number, as malformed text has already
// thrown there.
double requiredRealCell(const CsvFile& file, const CsvRecord& record, const std::string& column) {
    Value value = realCell(file, record, column);
    if (auto number = std::get_if<double>(&value)) return *number;
    throw std::runtime_error(file.where(record, column) + "不能为空。");
}

Value integerCell(const CsvFile& file, const CsvRecord& record, const std::string& column) {
    const std::string& text = record[column];
    if (trim(text).empty()) return std::monostate{};
    auto value = parseInteger(text);
    if (!value) throw std::runtime_error(file.where(record, column) + value.error());
    return static_cast<int64_t>(*value);
}

Value textCell(const CsvRecord& record, const std::string& column) {
    std::string text(trim(record[column]));
    if (text.empty()) return std::monostate{};
    // The tables are read into GB2312 record files and listed line by line.
    if (!toGb2312(text))
        throw std::runtime_error(
            fmt::format("第 {} 行 {} 列的文字“{}”含有GB2312不能表示的字符。", record.line, column, text));
    // Rejects tabs and line breaks inside a cell. The cast is needed where char is signed: the
    // bytes of Chinese text would be negative there and count as control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        throw std::runtime_error(fmt::format("第 {} 行 {} 列的文字含有控制字符。", record.line, column));
    return text;
}

// Groups follow their first occurrence and records keep their file order within a group: B, A, B
// becomes B, B, A. The cell texts are compared untrimmed. The pointers refer into file.records, so
// the file must outlive the result and stay unchanged.
std::vector<const CsvRecord*> groupedBy(const CsvFile& file, const std::string& column) {
    std::vector<std::string> groups;
    for (const auto& record : file.records)
        if (std::find(groups.begin(), groups.end(), record[column]) == groups.end()) groups.push_back(record[column]);
    std::vector<const CsvRecord*> ordered;
    for (const auto& group : groups)
        for (const auto& record : file.records)
            if (record[column] == group) ordered.push_back(&record);
    return ordered;
}

}  // namespace qinglan::refdata
