/*
 * Reads a CSV file into records keyed by column name, and writes rows of text back as CSV. Reading
 * drops a leading byte order mark, takes the first line as the header, checks the required columns
 * against it, and then splits every later non-empty line by the same field rules. Cells stay text,
 * and each record keeps its line number so that where() can name the place in a message. Writing
 * fills a temporary file, which takes the target's name only after it has closed without an error.
 */
#include "refdb/exchange/csv_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "store/file_helpers.h"
#include "store/regular_file.h"

namespace qinglan::refdata {

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Splits one line into fields; a quoted field may hold commas and doubled quotes.
std::vector<std::string> splitFields(const std::string& line) {
    // Starting with one field makes n unquoted commas give n + 1 fields: a,,b, gives a, empty, b,
    // empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // Must be tested before the closing quote: "a""b,c" is the single field a"b,c, and ++i
            // steps over the second quote of the pair.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
            else if (c == '"') quoted = false;
            else fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

const std::string& CsvRecord::operator[](const std::string& column) const {
    auto it = cells.find(column);
    // A std::logic_error, so handlers for std::runtime_error, which report bad files, do not catch
    // it.
    if (it == cells.end()) throw std::logic_error("没有 " + column + " 列");
    return it->second;
}

CsvFile CsvFile::read(const std::filesystem::path& path, const std::vector<std::string>& requiredColumns) {
    std::string text = readRegularFile(path);
    // A spreadsheet program saving "CSV UTF-8" puts a byte order mark first.
    if (text.rfind(utf8ByteOrderMark, 0) == 0) text.erase(0, utf8ByteOrderMark.size());
    std::istringstream in(text);
    CsvFile file;
    file.path = path;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines count too, so messages give the line an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            file.columns = splitFields(line);
            for (const auto& column : requiredColumns)
                if (std::find(file.columns.begin(), file.columns.end(), column) == file.columns.end())
                    throw std::runtime_error(fmt::format("{}：缺少 {} 列。", path.filename().string(), column));
            continue;
        }
        if (line.empty()) continue;
        auto fields = splitFields(line);
        if (fields.size() != file.columns.size())
            throw std::runtime_error(fmt::format("{} 第 {} 行：有 {} 个字段，表头有 {} 个。", path.filename().string(),
                                                 number, fields.size(), file.columns.size()));
        CsvRecord record;
        record.line = number;
        // Cells are keyed by header name; where the header repeats a name, the rightmost cell
        // wins.
        for (size_t i = 0; i < fields.size(); ++i) record.cells[file.columns[i]] = fields[i];
        file.records.push_back(std::move(record));
    }
    if (number == 0) throw std::runtime_error(fmt::format("{}：没有表头行。", path.filename().string()));
    return file;
}

const CsvRecord* CsvFile::find(const std::string& column, const std::string& text) const {
    for (const auto& record : records)
        if (record[column] == text) return &record;
    return nullptr;
}

namespace {

// Quotes only where needed: a"b becomes "a""b", while plain text and empty fields go out
// unchanged.
std::string quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void writeLine(std::ofstream& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << quoted(fields[i]);
    out << '\n';
}

}  // namespace

void writeCsv(const std::filesystem::path& path, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows) {
    // Written beside it and renamed into place: a full disk leaves the old file, never half a new one.
    const auto temporary = temporaryBeside(path);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(fmt::format("无法创建文件 {}。", path.string()));
    writeLine(out, columns);
    for (const auto& row : rows) writeLine(out, row);
    // Closing flushes the buffer, so a write that fails only now still shows in the stream state
    // tested next.
    out.close();
    if (!out) {
        // The error_code overload does not throw, so a failed removal cannot displace the message
        // about the write.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(fmt::format("无法写入文件 {}。", path.string()));
    }
    moveIntoPlace(temporary, path);
}

std::string CsvFile::where(const CsvRecord& record) const {
    return fmt::format("{} 第 {} 行：", path.filename().string(), record.line);
}

std::string CsvFile::where(const CsvRecord& record, const std::string& column) const {
    return fmt::format("{} 第 {} 行 {} 列：", path.filename().string(), record.line, column);
}

}  // namespace qinglan::refdata
