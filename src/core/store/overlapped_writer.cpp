/*
 * Writes each filled block on the pipeline's thread, adds it to the check sum and asks the kernel
 * to start its write-back.
 */
#include "store/overlapped_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

// A descriptor that cannot seek makes lseek give -1; the stream then counts from 0.
OverlappedWriter::OverlappedWriter(int fd, std::filesystem::path named, size_t blockSize)
    : fd_(fd), named_(std::move(named)), start_(std::max<off_t>(::lseek(fd, 0, SEEK_CUR), 0)),
      blocks_(blockSize, [this](const unsigned char* bytes, size_t count) { writeBlock(bytes, count); }) {}

void OverlappedWriter::finish() { blocks_.drain(); }

void OverlappedWriter::writeBlock(const unsigned char* bytes, size_t count) {
    // Taken before sum_ grows: its size is the bytes of the blocks already written.
    const off_t start = start_ + static_cast<off_t>(sum_.size());
    for (size_t done = 0; done < count;) {
        const ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk.
        if (n <= 0)
            throw StoreError(fmt::format("写文件 {} 失败：{}", named_.string(), std::strerror(n < 0 ? errno : ENOSPC)));
        done += static_cast<size_t>(n);
    }
    sum_.add(bytes, count);
    // Only a hint: the caller's sync reports a failure to reach the disk.
    ::sync_file_range(fd_, start, static_cast<off_t>(count), SYNC_FILE_RANGE_WRITE);
}

}  // namespace qinglan
