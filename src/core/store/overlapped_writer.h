// The writing of a big result file overlapped with the computing of it: the
// caller fills one block while the pipeline's thread sums the block before,
// writes it and starts its write-back to the disk, so that the file system's
// copy, the check sum and most of the final sync are done while the run
// computes the records that follow.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

#include "base/byte_pipeline.h"
#include "store/check_sum.h"

namespace qinglan {

class OverlappedWriter {
public:
    // Writes to `fd` from its current offset, in blocks of `blockSize` bytes;
    // the descriptor stays the caller's. `named` is the file the messages name.
    OverlappedWriter(int fd, std::filesystem::path named, size_t blockSize);

    // As BytePipeline::extend.
    unsigned char* extend(size_t bytes) { return blocks_.extend(bytes); }
    // Writes what is left and waits for it. Throws StoreError naming the file
    // when a block could not be written, then or before; the file then holds
    // the blocks before that one.
    void finish();
    // The bytes that reached the file, in order; complete once finish() returned.
    const CheckSum& written() const { return sum_; }

private:
    void writeBlock(const unsigned char* bytes, size_t count);

    int fd_;
    std::filesystem::path named_;
    off_t start_;   // where the stream begins in the file
    CheckSum sum_;  // the pipeline thread's own until finish()
    BytePipeline blocks_;  // last: its thread stops before the rest goes
};

}  // namespace qinglan
