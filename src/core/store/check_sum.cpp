#include "store/check_sum.h"

#include <cstring>

namespace qinglan {

namespace {

uint64_t wordAt(const unsigned char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

template <size_t Lanes>
void LaneCheckSum<Lanes>::add(const unsigned char* bytes, size_t count) {
    // An empty block may come as a null pointer, which memcpy must never be given.
    if (count == 0) return;
    size_ += count;
    if (tailBytes_ > 0) {
        const size_t taken = count < 8 - tailBytes_ ? count : 8 - tailBytes_;
        std::memcpy(tail_ + tailBytes_, bytes, taken);
        tailBytes_ += taken, bytes += taken, count -= taken;
        if (tailBytes_ < 8) return;
        addWord(wordAt(tail_));
        tailBytes_ = 0;
    }
    for (; count >= 8 && words_ % Lanes != 0; bytes += 8, count -= 8) addWord(wordAt(bytes));
    for (; count >= 8 * Lanes; bytes += 8 * Lanes, count -= 8 * Lanes, words_ += Lanes)
        for (size_t lane = 0; lane < Lanes; ++lane) mix(lanes_[lane], wordAt(bytes + 8 * lane));
    for (; count >= 8; bytes += 8, count -= 8) addWord(wordAt(bytes));
    std::memcpy(tail_, bytes, count);
    tailBytes_ = count;
}

// A last word of fewer than eight bytes counts as if the missing bytes were 0.
template <size_t Lanes>
uint64_t LaneCheckSum<Lanes>::value() const {
    LaneCheckSum whole = *this;
    if (whole.tailBytes_ > 0) {
        uint64_t word = 0;
        std::memcpy(&word, whole.tail_, whole.tailBytes_);
        whole.addWord(word);
    }
    if constexpr (Lanes == 1) {
        return whole.lanes_[0] ^ size_;
    } else {
        uint64_t sum = size_;
        for (uint64_t lane : whole.lanes_) mix(sum, lane);
        return sum;
    }
}

template class LaneCheckSum<4>;
template class LaneCheckSum<1>;

}  // namespace qinglan
