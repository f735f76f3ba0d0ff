#include "store/file_helpers.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <unistd.h>

#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

std::string CutAtFirstDot(std::string_view text) { return std::string(text.substr(0, text.find('.'))); }

void CopyWholeFile(const fs::path& source, const fs::path& destination) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw StoreError(fmt::format("无法打开文件 {}", source.string()));
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", destination.string()));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) out.write(buffer, in.gcount());
    if (in.bad()) throw StoreError(fmt::format("读文件 {} 失败", source.string()));
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", destination.string()));
}

fs::path temporaryBeside(const fs::path& destination) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        fs::path candidate = destination;
        candidate += fmt::format(".tmp{}-{}", ::getpid(), counter++);
        if (!fs::exists(candidate)) return candidate;
    }
}

fs::path copyToTemporary(const fs::path& source, const fs::path& destination) {
    fs::path temporary = temporaryBeside(destination);
    try {
        CopyWholeFile(source, temporary);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    return temporary;
}

void moveIntoPlace(const fs::path& temporary, const fs::path& destination) {
    std::error_code ec;
    fs::rename(temporary, destination, ec);
    if (ec) throw StoreError(fmt::format("无法创建文件 {}：{}", destination.string(), ec.message()));
}

bool sameFileContent(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

}  // namespace qinglan
