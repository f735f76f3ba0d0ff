// Reading a file the programs did not write themselves this run: opened
// without waiting (a FIFO in place of a project file never blocks) and read
// only when it is a regular file. Every failure throws StoreError naming the
// file and the cause.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace qinglan {

// The whole file.
std::string readRegularFile(const std::filesystem::path& file);
// Its size, refused as the reads refuse it.
size_t regularFileSize(const std::filesystem::path& file);
// `count` bytes from `offset`; fewer when the file ends before.
std::string readRegularFileRange(const std::filesystem::path& file, size_t offset, size_t count);

}  // namespace qinglan
