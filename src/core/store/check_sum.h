// A check sum of a byte stream, to tell one run's result file from another's;
// not proof against deliberate forgery. The bytes may come in pieces of any
// length: the sum is that of the whole stream, so a writer can sum what it
// writes and a reader what it reads, and both get the sum of the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qinglan {

class CheckSum {
public:
    void add(const unsigned char* bytes, size_t count);
    uint64_t size() const { return size_; }
    uint64_t value() const;

private:
    // Eight bytes at a time, word i into lane i mod 4: the four lanes'
    // multiplications overlap, and a 50 MB fac.dat is summed in about 2 ms.
    static void mix(uint64_t& lane, uint64_t word) {
        lane = (lane ^ word) * 0xff51afd7ed558ccdULL;
        lane ^= lane >> 32;
    }
    void addWord(uint64_t word) { mix(lanes_[words_++ % lanes_.size()], word); }
    std::array<uint64_t, 4> lanes_{0x9e3779b97f4a7c15ULL, 0x9e3779b97f4a7c16ULL, 0x9e3779b97f4a7c17ULL,
                                   0x9e3779b97f4a7c18ULL};
    uint64_t words_ = 0;
    uint64_t size_ = 0;
    unsigned char tail_[8] = {};  // the bytes of the word not yet complete
    size_t tailBytes_ = 0;
};

}  // namespace qinglan
