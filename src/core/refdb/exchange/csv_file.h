// A CSV file of the reference data: a header line naming the columns and one
// record per line, fields quoted with '"' where they hold a comma.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qinglan::refdata {

struct CsvRecord {
    int line = 0;  // line number in the file, for messages
    std::map<std::string, std::string> cells;

    // The text of a column the header names; throws when it does not.
    const std::string& operator[](const std::string& column) const;
};

struct CsvFile {
    std::filesystem::path path;
    std::vector<std::string> columns;
    std::vector<CsvRecord> records;

    // Every record in file order; throws std::runtime_error on a missing
    // file, a missing column or a record whose field count differs from the header's.
    static CsvFile read(const std::filesystem::path& path, const std::vector<std::string>& requiredColumns);

    // The first record whose `column` holds `text`; nullptr when none does.
    const CsvRecord* find(const std::string& column, const std::string& text) const;

    // "climate.csv 第 12 行：" for messages about one record.
    std::string where(const CsvRecord& record) const;
    // "climate.csv 第 12 行 Twp 列：" for messages about one cell.
    std::string where(const CsvRecord& record, const std::string& column) const;
};

// Writes a header line and one line per row, each field quoted where it holds
// a comma, a quote or a line break, so that CsvFile::read gives the texts back.
// Throws std::runtime_error when the file cannot be written.
void writeCsv(const std::filesystem::path& path, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows);

}  // namespace qinglan::refdata
