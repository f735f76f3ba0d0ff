#include "store/record_file.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

std::ifstream openForReading(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StoreError(fmt::format("无法打开文件 {}", file.string()));
    return in;
}

}  // namespace

RecordBuffer readRecord(const fs::path& file, size_t recordSize, size_t n) {
    auto in = openForReading(file);
    std::vector<unsigned char> bytes(recordSize);
    in.seekg(static_cast<std::streamoff>(n * recordSize));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(recordSize));
    if (static_cast<size_t>(in.gcount()) != recordSize)
        throw StoreError(fmt::format("读文件 {} 超出文件末尾", file.string()));
    return RecordBuffer(std::move(bytes));
}

std::vector<RecordBuffer> readAllRecords(const fs::path& file, size_t recordSize) {
    std::vector<RecordBuffer> records;
    forEachRecordBytes(file, recordSize, [&records](const RecordBuffer& b) { records.push_back(b); });
    return records;
}

void forEachRecordBytes(const fs::path& file, size_t recordSize, const std::function<void(const RecordBuffer&)>& visit) {
    auto in = openForReading(file);
    constexpr size_t blockRecords = 1024;
    std::vector<unsigned char> block(blockRecords * recordSize);
    std::vector<unsigned char> one(recordSize);
    for (;;) {
        in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
        const size_t got = static_cast<size_t>(in.gcount());
        for (size_t at = 0; at + recordSize <= got; at += recordSize) {
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(at), recordSize, one.begin());
            visit(RecordBuffer(one));
        }
        // A part record at the end is no record; a read error is one.
        if (got < block.size()) {
            if (in.bad()) throw StoreError(fmt::format("读文件 {} 失败", file.string()));
            return;
        }
    }
}

void writeRecord(const fs::path& file, const RecordBuffer& record, size_t n) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) throw StoreError(fmt::format("无法打开文件 {}", file.string()));
    out.seekp(static_cast<std::streamoff>(n * record.size()));
    out.write(reinterpret_cast<const char*>(record.bytes().data()), static_cast<std::streamsize>(record.size()));
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
}

void createRecordFile(const fs::path& file, const std::vector<RecordBuffer>& records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
    for (const auto& r : records)
        out.write(reinterpret_cast<const char*>(r.bytes().data()), static_cast<std::streamsize>(r.size()));
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
    out.close();
    syncFile(file);
}

}  // namespace qinglan
