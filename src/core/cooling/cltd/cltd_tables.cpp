/*
 * Reads the two fixed-record reference files into memory and answers lookups by type class and
 * orientation from them. load takes both files through readAtLeast, which settles the record
 * count, and decodes them into plain arrays. After that no file is touched, and
 * coolingLoadTemperatures only turns its two codes into a record index.
 */
#include "cooling/cltd/cltd_tables.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/gb2312.h"
#include "store/catalogue.h"
#include "store/record_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace {

constexpr size_t nameCapacity = 20;
// A place record is one length byte, 20 name bytes, padding up to byte 24, then two runs of nine
// doubles: 24 + 72 = 96 and 96 + 72 = 168, the record size.
constexpr size_t classes1to4Offset = 24;
constexpr size_t classes5to6Offset = 96;

std::vector<RecordBuffer> readAtLeast(const std::filesystem::path& file, size_t recordSize, size_t count) {
    auto records = readAllRecords(file, recordSize);
    if (records.size() < count)
        throw StoreError(fmt::format("{}: 读文件出错，只有 {} 个记录，应有 {} 个", file.string(), records.size(),
                                     count));
    // Records beyond the expected count are dropped, so a longer file is accepted and the index
    // arithmetic stays the same.
    records.erase(records.begin() + static_cast<long>(count), records.end());
    return records;
}

}  // namespace

PlaceCorrection placeFromRecord(const std::vector<unsigned char>& bytes) {
    RecordBuffer record(bytes);
    PlaceCorrection place;
    // A length byte above 20 is cut to 20, which keeps the name out of the numbers behind it.
    const size_t length = std::min<size_t>(bytes.at(0), nameCapacity);
    place.nameBytes.assign(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(length));
    place.name = fromGb2312(place.nameBytes);
    for (size_t i = 0; i < 9; ++i) {
        place.classes1to4[i] = record.getReal(classes1to4Offset + 8 * i);
        place.classes5to6[i] = record.getReal(classes5to6Offset + 8 * i);
    }
    return place;
}

CltdTables::CltdTables(std::vector<HourlySeries> tables, std::vector<PlaceCorrection> places)
    : tables_(std::move(tables)), places_(std::move(places)) {}

CltdTables CltdTables::load(const std::filesystem::path& dataDir) {
    std::vector<HourlySeries> tables;
    for (const auto& record : readAtLeast(dataDir / files::wallTemperatures, wallTableRecordSize, wallTableRecords)) {
        HourlySeries hours;
        for (size_t h = 0; h < 24; ++h) hours[h] = record.getReal(8 * h);
        tables.push_back(hours);
    }
    std::vector<PlaceCorrection> places;
    for (const auto& record : readAtLeast(dataDir / files::placeCorrections, placeRecordSize, placeRecords))
        places.push_back(placeFromRecord(record.bytes()));
    return CltdTables(std::move(tables), std::move(places));
}

const HourlySeries& CltdTables::coolingLoadTemperatures(int typeClass, int orientation) const {
    // Both codes are checked before the index is formed, because class 1 with orientation 10 would
    // otherwise land on index 9, the record of class 2, orientation 1.
    if (typeClass < 1 || typeClass > 6 || orientation < 1 || orientation > 9)
        throw std::out_of_range(fmt::format("cooling-load temperature table {} / {}", typeClass, orientation));
    return tables_.at(static_cast<size_t>(9 * (typeClass - 1) + (orientation - 1)));
}

}  // namespace qinglan
