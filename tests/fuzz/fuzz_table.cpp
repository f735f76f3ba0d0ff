// A surface table with arbitrary columns and values: the first line names the
// columns, each further line is a row of comma-separated values (stored as
// integer, real or text as they read). Opening and reading it either works or
// throws StoreError.
#include <sstream>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "fuzz_scratch.h"
#include "store/store_error.h"
#include "store/table.h"
#include "surfaces/surface_rows.h"

using namespace qinglan;

namespace {

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) out.push_back(cell);
    return out;
}

std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

void bindCell(SQLite::Statement& insert, int index, const std::string& cell) {
    size_t used = 0;
    try {
        long long i = std::stoll(cell, &used);
        if (used == cell.size()) return insert.bind(index, static_cast<int64_t>(i));
        double d = std::stod(cell, &used);
        if (used == cell.size()) return insert.bind(index, d);
    } catch (const std::exception&) {
    }
    insert.bind(index, cell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::stringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string header;
    std::getline(text, header);
    const auto columns = cells(header);
    if (columns.empty()) return 0;
    const auto file = fuzz::scratch().path() / "facec.DB";
    std::filesystem::remove(file);
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        std::string list, marks;
        for (const auto& c : columns) {
            list += (list.empty() ? "" : ",") + quoted(c);
            marks += marks.empty() ? "?" : ",?";
        }
        db.exec("CREATE TABLE AC_Face (" + list + ")");
        SQLite::Statement insert(db, "INSERT INTO AC_Face VALUES (" + marks + ")");
        for (std::string line; std::getline(text, line);) {
            const auto values = cells(line);
            for (size_t i = 0; i < columns.size(); ++i)
                bindCell(insert, static_cast<int>(i + 1), i < values.size() ? values[i] : std::string());
            insert.exec();
            insert.reset();
        }
    } catch (const SQLite::Exception&) {
        return 0;  // not a table SQLite accepts: nothing to open
    }
    try {
        readSurfaceRows(file);
        Table(file, schemas::AC_Face()).rows();
    } catch (const StoreError&) {
    }
    return 0;
}
