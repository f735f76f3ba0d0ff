// Build step: fills the shared reference tables of the shipped data directory
// from the CSV files of the reference data. Every CSV is read and converted
// before the first table is written, and each table is written beside its
// destination and moved into place at the end, so a bad value leaves the
// tables as they were.
#include <cstdio>
#include <exception>
#include <string>
#include <filesystem>
#include <system_error>
#include <vector>

#include "refdb/exchange/csv_file.h"
#include "refdb/exchange/reference_tables.h"
#include "store/catalogue.h"
#include "store/file_helpers.h"
#include "store/table.h"

namespace fs = std::filesystem;
using namespace qinglan;
using namespace qinglan::refdata;

namespace {

struct TableContent {
    const char* file;  // catalogue name, relative to the data directory
    std::vector<Row> rows;
};

std::vector<std::string> fieldNames(const Schema& schema) {
    std::vector<std::string> names;
    for (const auto& field : schema.fields) names.push_back(field.name);
    return names;
}

std::vector<TableContent> convert(const fs::path& csvDir) {
    auto climate = CsvFile::read(csvDir / "climate.csv", fieldNames(schemas::wea()));
    auto factors = CsvFile::read(csvDir / "n_wind.csv", fieldNames(schemas::n_wind()));
    auto materials = CsvFile::read(csvDir / "materials.csv", {"Name", "Ruo", "K", "C"});
    auto envelopes = CsvFile::read(csvDir / "envelopes.csv",
                                   {"TY", "Name", "K", "Type", "Width", "Height", "Area", "Length", "Hou_glass", "Layers", "Source"});
    auto roomNames = CsvFile::read(csvDir / "roomnames.csv", {"Building", "RoomName"});
    return {
        {files::climate, climateRows(climate)},
        {files::infiltration, infiltrationRows(climate, factors)},
        {files::materials, materialRows(materials)},
        {files::library, libraryRows(envelopes, materials)},
        {files::roomNames, roomNameRows(roomNames)},
    };
}

void writeTables(const fs::path& dataDir, const std::vector<TableContent>& tables) {
    std::vector<std::pair<fs::path, fs::path>> written;  // temporary, destination
    try {
        for (const auto& table : tables) {
            fs::path destination = dataDir / table.file;
            fs::create_directories(destination.parent_path());
            fs::path temporary = temporaryBeside(destination);
            written.emplace_back(temporary, destination);
            const Schema& schema = *catalogueEntry(table.file).schema;
            Table::create(temporary, schema);
            Table(temporary, schema).appendAll(table.rows);
        }
    } catch (...) {
        std::error_code ignored;
        for (const auto& [temporary, destination] : written) fs::remove(temporary, ignored);
        throw;
    }
    for (const auto& [temporary, destination] : written) moveIntoPlace(temporary, destination);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "用法：qinglan-refdata CSV目录 数据目录\n");
        return 2;
    }
    try {
        writeTables(argv[2], convert(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qinglan-refdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
