// The writing of a big result file overlapped with the computing of it: the
// caller fills one block while a thread of the writer's own sums the block
// before, writes it and starts its write-back to the disk, so that the file
// system's copy, the check sum and most of the final sync are done while the
// run computes the records that follow.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "store/check_sum.h"

namespace qinglan {

class OverlappedWriter {
public:
    // Writes to `fd` from its current offset, in blocks of `blockSize` bytes;
    // the descriptor stays the caller's. `named` is the file the messages name.
    OverlappedWriter(int fd, std::filesystem::path named, size_t blockSize);
    // Waits for the block in flight; what the caller filled since is dropped.
    ~OverlappedWriter();
    OverlappedWriter(const OverlappedWriter&) = delete;
    OverlappedWriter& operator=(const OverlappedWriter&) = delete;

    // Room for `bytes` (at most the block size) at the end of the stream, to
    // be filled before the next call; it holds whatever it held before.
    unsigned char* extend(size_t bytes) {
        if (used_ + bytes > filling_.size()) submit();
        unsigned char* room = filling_.data() + used_;
        used_ += bytes;
        return room;
    }
    // Writes what is left and waits for it. Throws StoreError naming the file
    // when a block could not be written, then or before; the file then holds
    // the blocks before that one.
    void finish();
    // The bytes that reached the file, in order; complete once finish() returned.
    const CheckSum& written() const { return sum_; }

private:
    void submit();
    void writeBlocks();
    int writeBlock(const std::vector<unsigned char>& block, size_t bytes);

    int fd_;
    std::filesystem::path named_;
    std::vector<unsigned char> filling_, inFlight_;
    size_t used_ = 0, inFlightBytes_ = 0;
    off_t start_;  // where the stream begins in the file
    CheckSum sum_;  // the thread's own until finish()
    std::mutex mutex_;
    std::condition_variable work_, done_;
    bool pending_ = false, stopping_ = false;
    int error_ = 0;  // the errno of the first block that failed
    std::thread thread_;
};

}  // namespace qinglan
