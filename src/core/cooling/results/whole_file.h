// Result files are written in one piece: the records laid end to end in
// memory, then the file created anew with all of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qinglan {

// Creates `file` anew holding exactly `bytes`; throws StoreError naming the file.
void writeWholeFile(const std::filesystem::path& file, const std::string& bytes);

template <class Record>
void writeRecords(const std::filesystem::path& file, const std::vector<Record>& records) {
    std::string bytes;
    bytes.reserve(records.size() * Record::size);
    for (const auto& r : records) {
        const auto b = r.toBytes();
        bytes.append(reinterpret_cast<const char*>(b.bytes().data()), b.size());
    }
    writeWholeFile(file, bytes);
}

}  // namespace qinglan
