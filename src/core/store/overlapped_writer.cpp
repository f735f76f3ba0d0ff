#include "store/overlapped_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "store/store_error.h"

namespace qinglan {

OverlappedWriter::OverlappedWriter(int fd, std::filesystem::path named, size_t blockSize)
    : fd_(fd), named_(std::move(named)), filling_(blockSize), inFlight_(blockSize),
      start_(std::max<off_t>(::lseek(fd, 0, SEEK_CUR), 0)), thread_([this] { writeBlocks(); }) {}

OverlappedWriter::~OverlappedWriter() {
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !pending_; });
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void OverlappedWriter::submit() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !pending_; });
    std::swap(filling_, inFlight_);
    inFlightBytes_ = used_;
    used_ = 0;
    pending_ = true;
    lock.unlock();
    work_.notify_one();
}

void OverlappedWriter::finish() {
    submit();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !pending_; });
    if (error_) throw StoreError(fmt::format("写文件 {} 失败：{}", named_.string(), std::strerror(error_)));
}

void OverlappedWriter::writeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        const bool failedBefore = error_ != 0;
        lock.unlock();
        // After a failed block nothing more is written, so that the file holds
        // a whole beginning of the stream.
        const int error = failedBefore ? 0 : writeBlock(inFlight_, inFlightBytes_);
        lock.lock();
        if (error) error_ = error;
        pending_ = false;
        done_.notify_one();
    }
}

int OverlappedWriter::writeBlock(const std::vector<unsigned char>& block, size_t bytes) {
    const off_t start = start_ + static_cast<off_t>(sum_.size());
    for (size_t done = 0; done < bytes;) {
        const ssize_t n = ::write(fd_, block.data() + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<size_t>(n);
    }
    sum_.add(block.data(), bytes);
    // Only a hint: the caller's sync reports a failure to reach the disk.
    ::sync_file_range(fd_, start, static_cast<off_t>(bytes), SYNC_FILE_RANGE_WRITE);
    return 0;
}

}  // namespace qinglan
