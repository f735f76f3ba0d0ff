/*
 * Moves the shared tables between the data directory and CSV files. Export turns each field into
 * text and hands the lines to writeCsv, after checking what already stands at the target path.
 * Import reads the CSV, converts its records with the refdata row builders, merges them with the
 * existing rows by a rule that differs per table, and only then replaces the stored table as a
 * whole. Conversion errors travel as std::runtime_error and become reports at the two public
 * functions, so a refused record leaves the table as it was.
 */
#include "refdb/exchange/table_exchange.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "base/numbers.h"
#include "refdb/exchange/cells.h"
#include "refdb/exchange/reference_tables.h"
#include "store/catalogue.h"
#include "store/table.h"

namespace qinglan {

namespace {

using refdata::CsvFile;
using refdata::CsvRecord;

struct Exchange {
    ExchangeTable table;
    const char* name;
    const char* file;  // catalogue name of the table
};

constexpr Exchange exchanges[] = {
    {ExchangeTable::Library, "library", files::library},
    {ExchangeTable::Materials, "materials", files::materials},
    {ExchangeTable::RoomNames, "roomnames", files::roomNames},
    {ExchangeTable::InfiltrationFactors, "n_wind", files::infiltration},
};

// The search result is dereferenced unchecked, so every ExchangeTable value needs its entry in
// exchanges; a new enumerator has to be added there as well.
const Exchange& exchangeOf(ExchangeTable table) {
    return *std::find_if(std::begin(exchanges), std::end(exchanges), [&](const Exchange& e) { return e.table == table; });
}

const Schema& schemaOf(ExchangeTable table) { return *catalogueEntry(exchangeOf(table).file).schema; }

// The columns of the shipped CSV file: the fields, then for the library the
// layers of a construction, then the source; an exported file has these empty.
std::vector<std::string> columnsOf(ExchangeTable table) {
    // Order matters on both sides: exportTable fills cells by schema index, so the fields come
    // first, and importTable drops the last column, so Source must stay at the end.
    std::vector<std::string> columns;
    for (const auto& field : schemaOf(table).fields) columns.push_back(field.name);
    if (table == ExchangeTable::Library) columns.emplace_back("Layers");
    columns.emplace_back("Source");
    return columns;
}

// A value that is neither integer, real nor text gives an empty string, which keeps an empty field
// distinct from 0.
std::string cellText(const Row& row, size_t index) {
    const Value& v = row.value(index);
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return formatGeneral(*d);
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return {};
}

// Refuses a row whose key another row of the table, or an earlier line, already has.
void refuseRepeatedKeys(const std::vector<Row>& existing, const std::vector<Row>& added, const CsvFile& file,
                        const std::function<std::string(const Row&)>& key, const char* what) {
    // Keys of added rows join the list as they pass, so a name given twice in the file is refused
    // at its second line. Row i is reported with record i, which holds only for builders that keep
    // one row per record in file order, not for those that regroup.
    std::vector<std::string> keys;
    for (const auto& row : existing) keys.push_back(key(row));
    for (size_t i = 0; i < added.size(); ++i) {
        std::string k = key(added[i]);
        if (std::find(keys.begin(), keys.end(), k) != keys.end())
            throw std::runtime_error(fmt::format("{}表中已有名为“{}”的{}。", file.where(file.records[i], "Name"),
                                                 added[i].text("Name"), what));
        keys.push_back(std::move(k));
    }
}

// The rows of one building type adjacent, types in order of first occurrence.
std::vector<Row> groupedByBuilding(std::vector<Row> rows) {
    // For example, rows of types A, B, A come out as A, A, B; within a type the rows keep their
    // order.
    std::vector<std::string> types;
    for (const auto& row : rows)
        if (std::find(types.begin(), types.end(), row.text("Building")) == types.end()) types.push_back(row.text("Building"));
    std::vector<Row> grouped;
    for (const auto& type : types)
        for (const auto& row : rows)
            if (row.text("Building") == type) grouped.push_back(row);
    return grouped;
}

// A table of the data directory as the converter takes its CSV file, for the
// rows another table's file refers to (cities, materials of layers).
CsvFile asCsv(const std::filesystem::path& dataDir, const char* file) {
    CsvFile csv;
    // The path is only the catalogue name and each record's line stays 0, which is how
    // materialProperty knows to leave out the reference to a source line.
    csv.path = file;
    const Schema& schema = *catalogueEntry(file).schema;
    for (const auto& field : schema.fields) csv.columns.push_back(field.name);
    for (const auto& row : Table(dataDir / file, schema).rows()) {
        CsvRecord record;
        for (size_t i = 0; i < schema.fields.size(); ++i) record.cells[schema.fields[i].name] = cellText(row, i);
        csv.records.push_back(std::move(record));
    }
    return csv;
}

// The whole table after the import; throws naming the line of a refused record.
std::vector<Row> importedRows(const std::filesystem::path& dataDir, ExchangeTable table, const CsvFile& file,
                              const std::vector<Row>& existing, bool replace) {
    // With replace nothing is kept, so repeated names are then looked for within the file alone.
    const std::vector<Row> kept = replace ? std::vector<Row>() : existing;
    auto joined = [&](const std::vector<Row>& added) {
        std::vector<Row> all = kept;
        all.insert(all.end(), added.begin(), added.end());
        return all;
    };
    switch (table) {
        case ExchangeTable::Library: {
            // Layers are looked up in the data directory's materials table, so materials a
            // construction names have to be imported before it.
            auto added = refdata::libraryRows(file, asCsv(dataDir, files::materials), refdata::LibraryOrigin::Engineer);
            // The kind is part of the key: a wall and a roof may share a name, two roofs may not.
            // The line break keeps the number and the name apart.
            refuseRepeatedKeys(kept, added, file, [](const Row& r) { return std::to_string(r.integer("TY")) + "\n" + r.text("Name"); },
                               "同类构造");
            return joined(added);
        }
        case ExchangeTable::Materials: {
            auto added = refdata::materialRows(file);
            refuseRepeatedKeys(kept, added, file, [](const Row& r) { return r.text("Name"); }, "材料");
            return joined(added);
        }
        case ExchangeTable::RoomNames: {
            std::vector<Row> all = kept;
            for (auto& row : refdata::roomNameRows(file)) {
                // Searches all, which grows in this loop, so a pair repeated within the file is
                // skipped as well.
                bool listed = std::any_of(all.begin(), all.end(), [&](const Row& r) {
                    return r.text("Building") == row.text("Building") && r.text("RoomName") == row.text("RoomName");
                });
                if (!listed) all.push_back(std::move(row));
            }
            // New rooms were appended at the end, away from their building type's older rows, so
            // the whole list is regrouped.
            return groupedByBuilding(std::move(all));
        }
        case ExchangeTable::InfiltrationFactors: {
            // Replaced, every city of the climate table has a row: the file's
            // factors or n = 1; added, the file's cities change or get their row.
            auto complete = refdata::infiltrationRows(asCsv(dataDir, files::climate), file);
            if (replace) return complete;
            std::vector<Row> all = kept;
            for (auto& row : complete) {
                // The builder also returns n = 1 rows for cities the file does not name; without
                // this test they would overwrite factors already in the table.
                if (!file.find("City", row.text("City"))) continue;
                auto present = std::find_if(all.begin(), all.end(), [&](const Row& r) { return r.text("City") == row.text("City"); });
                if (present == all.end()) all.push_back(std::move(row));
                else *present = std::move(row);
            }
            return all;
        }
    }
    return {};
}

}  // namespace

const std::vector<std::string>& exchangeTableNames() {
    // Built once, on the first call, in the order of exchanges.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& e : exchanges) all.emplace_back(e.name);
        return all;
    }();
    return names;
}

std::optional<ExchangeTable> exchangeTableNamed(std::string_view name) {
    for (const auto& e : exchanges)
        if (name == e.name) return e.table;
    return std::nullopt;
}

Result exportTable(const std::filesystem::path& dataDir, ExchangeTable table, const std::filesystem::path& csv,
                   bool force, Reporter& report) {
    std::error_code ec;
    // symlink_status looks at the link itself; status would follow it and the test below would
    // never see a link. A missing file is no error here: it simply does not exist.
    const auto status = std::filesystem::symlink_status(csv, ec);
    if (std::filesystem::is_symlink(status))
        return report.error(fmt::format("{} 是符号链接；为了安全，不通过符号链接写文件。", csv.string()));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return report.error(fmt::format("{} 不是普通文件，不能写入。", csv.string()));
    if (std::filesystem::exists(status) && !force)
        return report.error(fmt::format("文件 {} 已存在；要覆盖它请给出 --force。", csv.string()));
    const Schema& schema = schemaOf(table);
    const auto columns = columnsOf(table);
    std::vector<std::vector<std::string>> lines;
    for (const auto& row : Table(dataDir / exchangeOf(table).file, schema).rows()) {
        // Sized by the columns, not the fields, so Layers and Source remain as empty cells and the
        // field count matches the header.
        std::vector<std::string> line(columns.size());
        for (size_t i = 0; i < schema.fields.size(); ++i) line[i] = cellText(row, i);
        lines.push_back(std::move(line));
    }
    try {
        refdata::writeCsv(csv, columns, lines);
    } catch (const std::runtime_error& e) {
        return report.error(e.what());
    }
    return Result::done();
}

Result importTable(const std::filesystem::path& dataDir, ExchangeTable table, const std::filesystem::path& csv,
                   bool replace, Reporter& report) {
    const Schema& schema = schemaOf(table);
    // Only the library reads more than the fields: a construction's layers.
    std::vector<std::string> required = columnsOf(table);
    // Source is dropped from the required columns, so a file without it is accepted.
    required.pop_back();
    Table target(dataDir / exchangeOf(table).file, schema);
    std::vector<Row> rows;
    try {
        rows = importedRows(dataDir, table, CsvFile::read(csv, required), target.rows(), replace);
    } catch (const std::runtime_error& e) {
        return report.error(e.what());
    }
    // Tested before the write, since replaceAll with no rows would empty the table.
    if (replace && rows.empty())
        return report.error(fmt::format("{} 中没有数据行；以空文件取代会清空整个数据表，未作改动。", csv.string()));
    // When adding, rows already contains the kept rows too, so replacing everything loses none of
    // them.
    target.replaceAll(rows);
    return Result::done();
}

}  // namespace qinglan
