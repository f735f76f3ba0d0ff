/*
 * Replaces result files with their finished staging files by exchanging names. swapIntoPlace
 * checks the paths of the whole list in a first pass and swaps in a second, so a link or directory
 * among them stops the work while the files are still untouched.
 */
#include "store/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

fs::path stagingFileOf(const fs::path& file) {
    fs::path staged = file;
    staged += ".next";
    return staged;
}

namespace {

void checkRegularOrAbsent(const fs::path& file) {
    // This comes first because fs::status follows a link and would describe its target.
    refuseLink(file);
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw StoreError(fmt::format("{} 不是普通文件，无法写入计算结果。", file.string()));
}

void swapOne(const fs::path& file) {
    const fs::path staged = stagingFileOf(file);
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return;
    // These three codes mean a missing name or no support for the exchange, and lead to the plain
    // rename. If it is the staging file that is missing, the rename fails as well and reports it.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
        throw StoreError(fmt::format("无法更新文件 {}：{}", file.string(), std::strerror(errno)));
    std::error_code ec;
    fs::rename(staged, file, ec);
    if (ec) throw StoreError(fmt::format("无法更新文件 {}：{}", file.string(), ec.message()));
}

}  // namespace

void swapIntoPlace(const std::vector<fs::path>& files) {
    for (const auto& file : files) {
        checkRegularOrAbsent(file);
        checkRegularOrAbsent(stagingFileOf(file));
    }
    for (const auto& file : files) swapOne(file);
}

void refuseLink(const fs::path& file) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec)))
        throw StoreError(fmt::format("{} 是符号链接；为了安全，不通过符号链接读写工程文件。", file.string()));
}

}  // namespace qinglan
