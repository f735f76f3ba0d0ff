/*
 * Places record n at byte n * recordSize, with separate routes for reading and writing. Reads go
 * through the regular-file functions, which open the file afresh at each call, and a length that
 * does not fit whole records becomes a StoreError. Writes go through a standard stream straight
 * onto the named file, with no temporary, and end in one order: flush, close, sync.
 */
#include "store/record_file.h"

#include <fstream>

#include <fmt/format.h>

#include "store/file_helpers.h"
#include "store/regular_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

RecordBuffer readRecord(const fs::path& file, size_t recordSize, size_t n) {
    // Record 3 of 100-byte records is bytes 300 to 399; a short result means the file ends inside
    // or before it.
    const std::string bytes = readRegularFileRange(file, n * recordSize, recordSize);
    if (bytes.size() != recordSize) {
        if (n == 0 && bytes.empty()) throw StoreError(fmt::format("文件 {} 是空文件，没有记录", file.string()));
        throw StoreError(fmt::format("文件 {} 只有 {} 字节，不足第 {} 条 {} 字节的记录，文件不完整或已损坏",
                                     file.string(), n * recordSize + bytes.size(), n + 1, recordSize));
    }
    return RecordBuffer(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

std::vector<RecordBuffer> readAllRecords(const fs::path& file, size_t recordSize) {
    const std::string all = readRegularFile(file);
    // An empty file passes and gives an empty vector, where readRecord refuses it.
    if (all.size() % recordSize != 0)
        throw StoreError(fmt::format("文件 {} 的长度 {} 字节不是 {} 字节记录的整数倍，文件不完整或已损坏",
                                     file.string(), all.size(), recordSize));
    std::vector<RecordBuffer> records;
    records.reserve(all.size() / recordSize);
    for (size_t at = 0; at < all.size(); at += recordSize)
        records.emplace_back(std::vector<unsigned char>(all.begin() + static_cast<std::ptrdiff_t>(at),
                                                        all.begin() + static_cast<std::ptrdiff_t>(at + recordSize)));
    return records;
}

// Asks for the size alone and reads no record, so readRecords can reserve its memory and refuse a
// broken length before the first block.
size_t wholeRecordsLength(const fs::path& file, size_t recordSize) {
    const size_t length = regularFileSize(file);
    if (length % recordSize != 0)
        throw StoreError(fmt::format("文件 {} 的长度 {} 字节不是 {} 字节记录的整数倍，文件不完整或已损坏",
                                     file.string(), length, recordSize));
    return length;
}

void forEachRecordBytes(const fs::path& file, size_t recordSize, const std::function<void(const RecordBuffer&)>& visit) {
    const size_t block = 1024 * recordSize;
    for (size_t offset = 0;; offset += block) {
        const std::string bytes = readRegularFileRange(file, offset, block);
        // A partial record at the end shows only once the blocks before it are visited: with
        // 100-byte records, a file of 102450 bytes gets 1024 visits and then throws.
        if (bytes.size() % recordSize != 0)
            throw StoreError(fmt::format("文件 {} 的长度 {} 字节不是 {} 字节记录的整数倍，文件不完整或已损坏",
                                         file.string(), offset + bytes.size(), recordSize));
        for (size_t at = 0; at < bytes.size(); at += recordSize)
            visit(RecordBuffer(std::vector<unsigned char>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                          bytes.begin() + static_cast<std::ptrdiff_t>(at + recordSize))));
        // A short block is the last. A file of exactly one block needs a second, empty read to
        // learn that it has ended.
        if (bytes.size() < block) return;
    }
}

void writeRecord(const fs::path& file, const RecordBuffer& record, size_t n) {
    // Opening for in and out together neither creates nor truncates: a missing file is refused,
    // and the other records stay.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) throw StoreError(fmt::format("无法打开文件 {}", file.string()));
    out.seekp(static_cast<std::streamoff>(n * record.size()));
    out.write(reinterpret_cast<const char*>(record.bytes().data()), static_cast<std::streamsize>(record.size()));
    // A failed seek or write leaves the stream failed, so this one check covers all three steps.
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
}

CheckSum createRecordFile(const fs::path& file, const std::vector<RecordBuffer>& records) {
    return createRecordFile(file, records.size(), [&](size_t i) { return records[i]; });
}

// The old content goes when the stream opens, before the first call of `record`, so `record` must
// not read from this same file. A count of 0 leaves an empty file.
CheckSum createRecordFile(const fs::path& file, size_t count, const std::function<RecordBuffer(size_t)>& record) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
    CheckSum sum;
    for (size_t i = 0; i < count; ++i) {
        const RecordBuffer r = record(i);
        out.write(reinterpret_cast<const char*>(r.bytes().data()), static_cast<std::streamsize>(r.size()));
        // Summed from the bytes in memory, not read back from the file.
        sum.add(r.bytes().data(), r.size());
    }
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
    return sum;
}

}  // namespace qinglan
