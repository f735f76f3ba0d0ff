// Office Open XML spreadsheets written row by row (nothing held but the row
// being written), into a temporary file beside the destination that replaces
// it only when the workbook is complete.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qinglan {

struct SheetColumn {
    std::string header;    // caption and unit
    int decimals;          // of the number format; -1 for a text column
    double width;          // in characters
};

// An empty cell, a number or a text.
using SheetCell = std::variant<std::monostate, double, std::string>;

class Spreadsheet {
public:
    // Throws StoreError when the workbook cannot be started.
    explicit Spreadsheet(std::filesystem::path destination);
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // A new sheet with the header row frozen above the rows that follow;
    // rows go to the latest sheet.
    void addSheet(const std::string& name, const std::vector<SheetColumn>& columns);
    void row(const std::vector<SheetCell>& cells);
    // A row in bold, for totals.
    void totalsRow(const std::vector<SheetCell>& cells);

    // Closes the workbook and renames it onto the destination; throws StoreError.
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qinglan
