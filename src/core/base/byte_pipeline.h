// A byte stream handed on in blocks through a BatchPipeline: the caller asks
// for room at the end of the stream, the pipeline's thread consumes the bytes
// a block at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/batch_pipeline.h"

namespace qinglan {

class BytePipeline {
public:
    struct Block {
        std::vector<unsigned char> bytes;
        size_t used = 0;
    };
    // `consume` gets each block's bytes in stream order, as BatchPipeline's consumer.
    BytePipeline(size_t blockSize, std::function<void(const unsigned char* bytes, size_t count)> consume)
        : blockSize_(blockSize), consume_(std::move(consume)),
          blocks_(Block{std::vector<unsigned char>(blockSize)}, Block{std::vector<unsigned char>(blockSize)},
                  [this](Block& b) {
                      if (b.used) consume_(b.bytes.data(), b.used);
                  }) {}

    size_t blockSize() const { return blockSize_; }
    // Room for `bytes` (at most the block size) at the end of the stream, in
    // one piece, to be filled before the next call; it holds whatever it held before.
    unsigned char* extend(size_t bytes) {
        Block* b = &blocks_.filling();
        if (b->used + bytes > blockSize_) {
            blocks_.submit();
            b = &blocks_.filling();
            b->used = 0;
        }
        unsigned char* room = b->bytes.data() + b->used;
        b->used += bytes;
        return room;
    }
    // As BatchPipeline::drain.
    void drain() {
        blocks_.drain();
        blocks_.filling().used = 0;
    }

private:
    size_t blockSize_;
    std::function<void(const unsigned char*, size_t)> consume_;
    BatchPipeline<Block> blocks_;  // last: its thread stops before the rest goes
};

}  // namespace qinglan
