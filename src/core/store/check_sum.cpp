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

void CheckSum::add(const unsigned char* bytes, size_t count) {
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
    for (; count >= 8 && words_ % lanes_.size() != 0; bytes += 8, count -= 8) addWord(wordAt(bytes));
    for (; count >= 32; bytes += 32, count -= 32, words_ += 4) {
        mix(lanes_[0], wordAt(bytes));
        mix(lanes_[1], wordAt(bytes + 8));
        mix(lanes_[2], wordAt(bytes + 16));
        mix(lanes_[3], wordAt(bytes + 24));
    }
    for (; count >= 8; bytes += 8, count -= 8) addWord(wordAt(bytes));
    std::memcpy(tail_, bytes, count);
    tailBytes_ = count;
}

// A last word of fewer than eight bytes counts as if the missing bytes were 0;
// the lanes are then mixed in turn into the length.
uint64_t CheckSum::value() const {
    CheckSum whole = *this;
    if (whole.tailBytes_ > 0) {
        uint64_t word = 0;
        std::memcpy(&word, whole.tail_, whole.tailBytes_);
        whole.addWord(word);
    }
    uint64_t sum = size_;
    for (uint64_t lane : whole.lanes_) mix(sum, lane);
    return sum;
}

}  // namespace qinglan
