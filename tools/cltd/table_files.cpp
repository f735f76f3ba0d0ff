/*
 * Lays the computed tables out as fixed-size binary records, collects them in memory and hands
 * them to replaceWith, which alone touches the disk. Record order carries the class and
 * orientation in the wall table, whereas a place record carries its name.
 */
#include "table_files.h"

#include <fmt/format.h>

#include "cooling/cltd/cltd_tables.h"
#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan::cltd {

namespace {

constexpr size_t nameOffset = 0;
constexpr size_t nameCapacity = 20;
// Nine 8-byte reals fill bytes 24 to 95, and the next nine bytes 96 to 167.
constexpr size_t classes1to4Offset = 24;
constexpr size_t classes5to6Offset = 96;

void replaceWith(const std::filesystem::path& file, const std::vector<RecordBuffer>& records) {
    std::filesystem::path partial = file;
    // Appending to the full name keeps the partial file in the same directory, so the rename does
    // not have to cross file systems.
    partial += ".part";
    createRecordFile(partial, records);
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) throw StoreError(fmt::format("{}: {}", file.string(), error.message()));
}

}  // namespace

void writeWallTable(const std::filesystem::path& file, const SiteTables& reference) {
    std::vector<RecordBuffer> records;
    for (const auto& type : reference)
        for (const HourlySeries& table : type) {
            RecordBuffer record(wallTableRecordSize);
            for (int h = 0; h < 24; ++h) record.putReal(8 * h, tenth(table[h]));
            records.push_back(std::move(record));
        }
    replaceWith(file, records);
}

void writePlaceTable(const std::filesystem::path& file, const std::vector<Site>& sites,
                     const std::vector<Correction>& corrections) {
    std::vector<RecordBuffer> records;
    for (size_t i = 0; i < sites.size(); ++i) {
        RecordBuffer record(placeRecordSize);
        record.putText(nameOffset, nameCapacity, sites[i].name);
        for (int o = 0; o < orientationCount; ++o) {
            // Corrections go in as whole tenths, 1.3 °C as 13, unlike the wall table's degrees.
            // corrections must run parallel to sites.
            record.putReal(classes1to4Offset + 8 * o, corrections[i].classes1to4[o]);
            record.putReal(classes5to6Offset + 8 * o, corrections[i].classes5to6[o]);
        }
        records.push_back(std::move(record));
    }
    replaceWith(file, records);
}

}  // namespace qinglan::cltd
