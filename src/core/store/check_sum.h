// A check sum of a byte stream, to tell one run's result file from another's;
// not proof against deliberate forgery. The bytes may come in pieces of any
// length: the sum is that of the whole stream, so a writer can sum what it
// writes and a reader what it reads, and both get the sum of the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qinglan {

// Eight bytes at a time, word i into lane i mod Lanes, each lane
// h = (h ^ w) * 0xff51afd7ed558ccd, h ^= h >> 32.
template <size_t Lanes>
class LaneCheckSum {
public:
    void add(const unsigned char* bytes, size_t count);
    uint64_t size() const { return size_; }
    uint64_t value() const;

private:
    static void mix(uint64_t& lane, uint64_t word) {
        lane = (lane ^ word) * 0xff51afd7ed558ccdULL;
        lane ^= lane >> 32;
    }
    void addWord(uint64_t word) { mix(lanes_[words_++ % Lanes], word); }
    static constexpr std::array<uint64_t, Lanes> start() {
        std::array<uint64_t, Lanes> lanes{};
        for (size_t i = 0; i < Lanes; ++i) lanes[i] = 0x9e3779b97f4a7c15ULL + i;
        return lanes;
    }
    std::array<uint64_t, Lanes> lanes_ = start();
    uint64_t words_ = 0;
    uint64_t size_ = 0;
    unsigned char tail_[8] = {};  // the bytes of the word not yet complete
    size_t tailBytes_ = 0;
};

// The sum runs record now: four lanes, whose multiplications overlap, so that
// a 50 MB fac.dat is summed in about 2 ms; the sum mixes the lanes in turn into
// the length.
using CheckSum = LaneCheckSum<4>;
// The sum of run records written before: one lane, the sum the lane ^ the length.
using SerialCheckSum = LaneCheckSum<1>;

extern template class LaneCheckSum<4>;
extern template class LaneCheckSum<1>;

}  // namespace qinglan
