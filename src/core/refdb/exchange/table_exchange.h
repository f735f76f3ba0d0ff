// The shared tables an engineer shares as CSV files: the envelope library,
// the materials, the room names and the infiltration factors. A file is read
// with the same checks as the shipped reference data, and a bad value names
// its line before anything is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

enum class ExchangeTable { Library, Materials, RoomNames, InfiltrationFactors };

// "library", "materials", "roomnames", "n_wind".
const std::vector<std::string>& exchangeTableNames();
std::optional<ExchangeTable> exchangeTableNamed(std::string_view name);

// Writes every row of the data directory's table, in table order, with the
// columns of the shipped CSV file; empty fields stay empty. An existing file
// is replaced only with `force`, a symbolic link never.
Result exportTable(const std::filesystem::path& dataDir, ExchangeTable table, const std::filesystem::path& csv,
                   bool force, Reporter& report);

// Adds the file's rows to the table, or with `replace` makes them the whole
// table; all in one transaction. A name the library already has for the kind,
// or the materials table has, is refused; a room name its building type
// already lists is skipped; a city's infiltration factors replace its row.
Result importTable(const std::filesystem::path& dataDir, ExchangeTable table, const std::filesystem::path& csv,
                   bool replace, Reporter& report);

}  // namespace qinglan
