#include "store/record_file.h"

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
    auto in = openForReading(file);
    std::vector<unsigned char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<RecordBuffer> records;
    records.reserve(all.size() / recordSize);
    for (size_t at = 0; at + recordSize <= all.size(); at += recordSize)
        records.emplace_back(std::vector<unsigned char>(all.begin() + at, all.begin() + at + recordSize));
    return records;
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
