// A 64-bit digest of contents, FNV-1a over bytes and over whole numbers:
// enough to notice a change; nothing relies on it against a deliberate collision.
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
    void addWord(uint64_t word) { mix(word); }
    void addReal(double real) {
        uint64_t bits;
        std::memcpy(&bits, &real, sizeof bits);
        mix(bits);
    }
    uint64_t value() const { return hash_; }
    std::string hex() const;

private:
    void mix(uint64_t part) {
        hash_ ^= part;
        hash_ *= 0x100000001b3ULL;
    }
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace qinglan
