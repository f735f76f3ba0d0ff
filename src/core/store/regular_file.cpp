/*
 * Opens a path read-only, checks on the open descriptor that it is a regular file, and only then
 * reads, so the check and the read concern the same file. Each function makes a Descriptor for its
 * one call; between two calls the file may have changed.
 */
#include "store/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

namespace {

class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& file) : file_(file) {
        // With O_NONBLOCK a FIFO without a writer opens at once, to be refused below; O_NOCTTY
        // keeps a terminal from becoming the process's controlling one.
        fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            if (errno == ENOENT) throw StoreError(fmt::format("文件 {} 不存在", file.string()));
            throw StoreError(fmt::format("无法打开文件 {}：{}", file.string(), std::strerror(errno)));
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            // Kept because close() may change errno.
            const int error = errno;
            ::close(fd_);
            throw StoreError(fmt::format("无法读取文件 {}：{}", file_.string(), std::strerror(error)));
        }
        if (S_ISDIR(st.st_mode)) refuse("是文件夹，不是文件");
        if (!S_ISREG(st.st_mode)) refuse("不是普通文件（管道、设备或套接字），不能读取");
        size_ = static_cast<size_t>(st.st_size);
    }
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    size_t size() const { return size_; }

    std::string read(size_t offset, size_t count) {
        std::string bytes(count, '\0');
        size_t got = 0;
        // pread may give fewer bytes than asked, so it repeats until `count` or the end of the
        // file.
        while (got < count) {
            const ssize_t n = ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw StoreError(fmt::format("读文件 {} 失败：{}", file_.string(), std::strerror(errno)));
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        // Cuts the unfilled zeros: 100 bytes asked where 30 are left return 30.
        bytes.resize(got);
        return bytes;
    }

private:
    // Before the constructor has finished, which no destructor follows.
    [[noreturn]] void refuse(const char* cause) const {
        ::close(fd_);
        throw StoreError(fmt::format("{} {}。", file_.string(), cause));
    }

    // A reference, so the path must outlive the Descriptor.
    const std::filesystem::path& file_;
    int fd_ = -1;
    size_t size_ = 0;
};

}  // namespace

std::string readRegularFile(const std::filesystem::path& file) {
    Descriptor d(file);
    // Reads up to the size found at opening; bytes appended since are left out.
    return d.read(0, d.size());
}

size_t regularFileSize(const std::filesystem::path& file) { return Descriptor(file).size(); }

std::string readRegularFileRange(const std::filesystem::path& file, size_t offset, size_t count) {
    return Descriptor(file).read(offset, count);
}

}  // namespace qinglan
