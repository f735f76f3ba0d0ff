// A check sum of a byte stream, to tell one run's result file from another's;
// not proof against deliberate forgery. The bytes may come in pieces of any
// length: the sum is that of the whole stream, so a writer can sum what it
// writes and a reader what it reads, and both get the sum of the file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qinglan {

class CheckSum {
public:
    void add(const unsigned char* bytes, size_t count);
    uint64_t size() const { return size_; }
    uint64_t value() const;

private:
    // Eight bytes at a time: a 50 MB fac.dat is summed in a few milliseconds.
    void addWord(uint64_t word) {
        sum_ = (sum_ ^ word) * 0xff51afd7ed558ccdULL;
        sum_ ^= sum_ >> 32;
    }
    uint64_t sum_ = 0x9e3779b97f4a7c15ULL;
    uint64_t size_ = 0;
    unsigned char tail_[8] = {};  // the bytes of the word not yet complete
    size_t tailBytes_ = 0;
};

}  // namespace qinglan
