#include "store/check_sum.h"

#include <cstring>

namespace qinglan {

void CheckSum::add(const unsigned char* bytes, size_t count) {
    // An empty block may come as a null pointer, which memcpy must never be given.
    if (count == 0) return;
    size_ += count;
    if (tailBytes_ > 0) {
        const size_t taken = count < 8 - tailBytes_ ? count : 8 - tailBytes_;
        std::memcpy(tail_ + tailBytes_, bytes, taken);
        tailBytes_ += taken, bytes += taken, count -= taken;
        if (tailBytes_ < 8) return;
        uint64_t word;
        std::memcpy(&word, tail_, 8);
        addWord(word);
        tailBytes_ = 0;
    }
    for (; count >= 8; bytes += 8, count -= 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        addWord(word);
    }
    std::memcpy(tail_, bytes, count);
    tailBytes_ = count;
}

// A last word of fewer than eight bytes counts as if the missing bytes were 0.
uint64_t CheckSum::value() const {
    CheckSum whole = *this;
    if (whole.tailBytes_ > 0) {
        uint64_t word = 0;
        std::memcpy(&word, whole.tail_, whole.tailBytes_);
        whole.addWord(word);
    }
    return whole.sum_ ^ size_;
}

}  // namespace qinglan
