/*
 * Replaces a file's content with the given bytes and reports failure to open or write as a store
 * error.
 */
#include "cooling/results/whole_file.h"

#include <fstream>

#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

void writeWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", file.string()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a late write error to light; the destructor would swallow it.
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", file.string()));
}

}  // namespace qinglan
