// Typed access to record files: consecutive fixed-size records, no header.
// Every failure throws StoreError naming the file.
#pragma once

#include <filesystem>
#include <vector>

#include "store/record_buffer.h"

namespace qinglan {

// Record n of a file of `recordSize`-byte records.
RecordBuffer readRecord(const std::filesystem::path& file, size_t recordSize, size_t n = 0);
// Every whole record of the file, in order.
std::vector<RecordBuffer> readAllRecords(const std::filesystem::path& file, size_t recordSize);
// Overwrites record n of an existing file in place.
void writeRecord(const std::filesystem::path& file, const RecordBuffer& record, size_t n = 0);
// Creates the file anew (truncating it) holding exactly these records.
void createRecordFile(const std::filesystem::path& file, const std::vector<RecordBuffer>& records);

}  // namespace qinglan
