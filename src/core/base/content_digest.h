// A 64-bit digest of contents, FNV-1a over bytes and over whole numbers:
// enough to notice a change; nothing relies on it against a deliberate collision.
// A whole number is spread over all 64 bits before it is mixed in: FNV's
// multiplication carries a difference only towards the high bits, so the high
// bits of two numbers (a real's sign and exponent) changed together would
// otherwise cancel (two signs of a table flipped left the digest as it was).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qinglan {

class ContentDigest {
public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) mix(bytes[i]);
    }
    // A text with its length, so that ("ab", "c") and ("a", "bc") differ.
    void add(std::string_view text) {
        addWord(text.size());
        add(text.data(), text.size());
    }
    void addWord(uint64_t word) { mix(spread(word)); }
    void addReal(double real) {
        uint64_t bits;
        std::memcpy(&bits, &real, sizeof bits);
        addWord(bits);
    }
    uint64_t value() const { return hash_; }
    std::string hex() const;

private:
    // The finalizer of SplitMix64 (Steele, Lea, Flood 2014): one-to-one, every
    // input bit reaching every output bit.
    static uint64_t spread(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    void mix(uint64_t part) {
        hash_ ^= part;
        hash_ *= 0x100000001b3ULL;
    }
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace qinglan
