/*
 * Replaces files as a whole: new content goes into a temporary file in the destination's folder,
 * which is then renamed over the destination. A reader therefore finds the old file or the new
 * one, not a half-written one. CopyWholeFile does this for an existing file, StagedFile for
 * content written piece by piece, and replaceFileContent for a single text. Failures surface as
 * StoreError.
 */
#include "store/file_helpers.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <fcntl.h>
#include <unistd.h>

#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

// Without a dot, find gives npos and the whole text stays; a.b.c gives a, and .x gives an empty
// string.
std::string CutAtFirstDot(std::string_view text) { return std::string(text.substr(0, text.find('.'))); }

void CopyWholeFile(const fs::path& source, const fs::path& destination) {
    moveIntoPlace(copyToTemporary(source, destination), destination);
}

fs::path temporaryBeside(const fs::path& destination) {
    // The process id keeps programs apart and the atomic counter keeps threads apart. The name is
    // only chosen here, not reserved, so whoever creates the file must insist on a new one.
    static std::atomic<unsigned> counter{0};
    for (;;) {
        fs::path candidate = destination;
        candidate += fmt::format(".tmp{}-{}", ::getpid(), counter++);
        // symlink_status: a dangling symbolic link is a name taken as well.
        if (!fs::exists(fs::symlink_status(candidate))) return candidate;
    }
}

fs::path copyToTemporary(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) throw StoreError(fmt::format("无法打开文件 {}", source.string()));
    fs::path temporary = temporaryBeside(destination);
    // Without an overwrite option the copy creates a new file and fails on any
    // existing name, a symbolic link included, so it never writes through one.
    fs::copy_file(source, temporary, fs::copy_options::none, ec);
    // The copy takes the source's permissions; a read-only shipped file must
    // still become a file the user can write.
    if (!ec) fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec) {
        // A second error code, so that the removal does not overwrite the one the message needs.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw StoreError(fmt::format("无法创建文件 {}：{}", destination.string(), ec.message()));
    }
    return temporary;
}

void moveIntoPlace(const fs::path& temporary, const fs::path& destination) {
    std::error_code ec;
    // On POSIX, rename replaces an existing destination in one step, but only within one file
    // system, hence temporaries beside the destination.
    fs::rename(temporary, destination, ec);
    if (ec) throw StoreError(fmt::format("无法创建文件 {}：{}", destination.string(), ec.message()));
}

namespace {

void syncPath(const fs::path& path, int flags, int (*sync)(int)) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) throw StoreError(fmt::format("无法打开文件 {}：{}", path.string(), std::strerror(errno)));
    const int failed = sync(fd);
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (failed) throw StoreError(fmt::format("无法写入文件 {}：{}", path.string(), std::strerror(error)));
}

}  // namespace

void syncFile(const fs::path& file) { syncPath(file, O_RDONLY | O_NOFOLLOW, ::fdatasync); }

void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    syncPath(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY, ::fsync);
}

StagedFile::StagedFile(fs::path destination)
    : destination_(std::move(destination)), temporary_(temporaryBeside(destination_)) {
    // O_EXCL makes the open fail if the name was taken since temporaryBeside looked, instead of
    // writing into another's file.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) throw StoreError(fmt::format("无法创建文件 {}：{}", destination_.string(), std::strerror(errno)));
}

StagedFile::~StagedFile() {
    if (fd_ >= 0) ::close(fd_);
    if (committed_) return;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

void StagedFile::fail(int error) {
    if (fd_ >= 0) ::close(fd_);
    // Marks the descriptor as closed, so the destructor does not close the same number again,
    // which might by then belong to another file.
    fd_ = -1;
    throw StoreError(fmt::format("无法写入文件 {}：{}", destination_.string(), std::strerror(error)));
}

void StagedFile::write(const char* bytes, size_t size) {
    for (size_t done = 0; done < size;) {
        // write may take fewer bytes than offered: if 6 of 10 go out, the next turn offers the
        // remaining 4.
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it is reported as a full disk.
        if (n <= 0) fail(n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
}

void StagedFile::commit() {
    // The data must reach the disk before the rename, or a crash could leave the destination's
    // name on incomplete content.
    if (::fdatasync(fd_) != 0) fail(errno);
    const int fd = fd_;
    // Cleared before closing, because fail() would otherwise close the descriptor a second time.
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    moveIntoPlace(temporary_, destination_);
    // Set last, so that after a failed rename the destructor still removes the temporary file.
    committed_ = true;
}

void replaceFileContent(const fs::path& file, const std::string& text) {
    StagedFile staged(file);
    staged.write(text.data(), text.size());
    staged.commit();
}

bool sameFileContent(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    // A file that cannot be opened equals nothing, not even another missing one.
    if (!fa || !fb) return false;
    // With both ends given, files of different length compare unequal even when one begins with
    // the other.
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

}  // namespace qinglan
