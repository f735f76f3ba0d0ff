// Typed access to record files: consecutive fixed-size records, no header.
// Every failure throws StoreError naming the file.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "store/check_sum.h"
#include "store/record_buffer.h"

namespace qinglan {

// Record n of a file of `recordSize`-byte records.
RecordBuffer readRecord(const std::filesystem::path& file, size_t recordSize, size_t n = 0);
// Every whole record of the file, in order.
std::vector<RecordBuffer> readAllRecords(const std::filesystem::path& file, size_t recordSize);
// The same one at a time, the file read in blocks: for files too big to hold.
void forEachRecordBytes(const std::filesystem::path& file, size_t recordSize,
                        const std::function<void(const RecordBuffer&)>& visit);
// Overwrites record n of an existing file in place.
void writeRecord(const std::filesystem::path& file, const RecordBuffer& record, size_t n = 0);
// Creates the file anew (truncating it) holding exactly these records, synced;
// the check sum of its bytes.
CheckSum createRecordFile(const std::filesystem::path& file, const std::vector<RecordBuffer>& records);
// The same for `count` records made one at a time by `record(i)`.
CheckSum createRecordFile(const std::filesystem::path& file, size_t count,
                          const std::function<RecordBuffer(size_t)>& record);

// The same for typed records, which know their size and convert from and to bytes.
template <class Record>
void forEachRecord(const std::filesystem::path& file, const std::function<void(const Record&)>& visit) {
    size_t n = 0;
    forEachRecordBytes(file, Record::size, [&](const RecordBuffer& b) { visit(Record::fromFile(b, file, n++)); });
}

// The file's length when it is a whole number of records; throws StoreError otherwise.
size_t wholeRecordsLength(const std::filesystem::path& file, size_t recordSize);

// Read in blocks, so that the bytes of a big file are not held beside its records.
template <class Record>
std::vector<Record> readRecords(const std::filesystem::path& file) {
    std::vector<Record> records;
    records.reserve(wholeRecordsLength(file, Record::size) / Record::size);
    forEachRecord<Record>(file, [&](const Record& r) { records.push_back(r); });
    return records;
}

template <class Record>
CheckSum createRecordFile(const std::filesystem::path& file, const std::vector<Record>& records) {
    return createRecordFile(file, records.size(), [&](size_t i) { return records[i].toBytes(); });
}

}  // namespace qinglan
