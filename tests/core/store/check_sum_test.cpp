#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "store/check_sum.h"

using namespace qinglan;

namespace {

// Sums worked apart from the program: words of eight bytes, little-endian, the
// last padded with 0; word i into lane i mod 4, each lane h = (h ^ w) *
// 0xff51afd7ed558ccd, h ^= h >> 32, from 0x9e3779b97f4a7c15 + lane; the sum the
// length with the four lanes mixed into it the same way, lane 0 first.
struct Case {
    std::vector<unsigned char> bytes;
    uint64_t sum;
};

std::vector<unsigned char> counting(unsigned char from, size_t n) {
    std::vector<unsigned char> v(n);
    std::iota(v.begin(), v.end(), from);
    return v;
}

template <class Sum>
void expectWholeStreamSums(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            for (size_t second = cut; second <= c.bytes.size(); ++second) {
                Sum sum;
                sum.add(c.bytes.data(), cut);
                sum.add(c.bytes.data() + cut, second - cut);
                sum.add(c.bytes.data() + second, c.bytes.size() - second);
                EXPECT_EQ(sum.value(), c.sum) << c.bytes.size() << " bytes cut at " << cut << " and " << second;
                EXPECT_EQ(sum.size(), c.bytes.size());
            }
        }
    }
}

}  // namespace

// A writer hands its bytes in blocks and a reader in others: every way of
// cutting the stream gives the sum of the whole, of both sums.
TEST(CheckSum, SumOfTheWholeStreamHoweverItIsCut) {
    const std::vector<Case> cases = {
        {{}, 0xb25593ddfbe52f3cULL},
        {{0x01}, 0x914492c3ebe6eedfULL},
        {counting(1, 9), 0x63c17b5484fc2955ULL},
        {counting(0, 16), 0xccf3cf7494136f88ULL},
        {counting(0, 77), 0x54dde955ffcbe7eeULL},  // whole blocks of four words and a tail
    };
    // The sum of run records written before the lanes: one lane, its value ^ the length.
    const std::vector<Case> serial = {
        {{}, 0x9e3779b97f4a7c15ULL},
        {{0x01}, 0x2f21048d4e054888ULL},
        {counting(1, 9), 0x570cbad32b4b1dd5ULL},
        {counting(0, 16), 0x83e0cab0923d0d5cULL},
    };
    expectWholeStreamSums<CheckSum>(cases);
    expectWholeStreamSums<SerialCheckSum>(serial);
}
