// Access to the first record of a project's AddDate table, the only one any
// reader or writer uses.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "store/table.h"

namespace qinglan {

// The first row, or none when the table holds no row. Throws StoreError.
std::optional<Row> firstAddDateRow(const Table& table);

// "热负荷计算参数表 ... 中没有记录！"
std::string noAddDateRowMessage(const std::filesystem::path& file);

// A stored number: empty reads as 0; a text that another program left in a
// numeric field must convert, else the conversion message.
Expected<double> storedNumber(const Row& row, std::string_view field);

// A field as the dialogs show it: a number in its shortest form, a text as stored.
std::string storedText(const Row& row, std::string_view field);

}  // namespace qinglan
