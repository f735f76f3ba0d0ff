/*
 * Converts between UTF-8 and GB2312 through iconv and cuts GB2312 bytes to a length. The four
 * conversions share Converter::run: with a replacement it goes on to the end, without one it stops
 * at the first bad sequence. Each keeps a converter per thread, because an iconv descriptor
 * carries state.
 */
#include "base/gb2312.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace qinglan {

namespace {

// Owns one iconv descriptor. It cannot be copied, as two owners would close the same descriptor
// twice.
class Converter {
public:
    Converter(const char* to, const char* from, bool fromUtf8)
        : cd_(iconv_open(to, from)), skipWholeUtf8_(fromUtf8) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("GB2312 conversion is not available");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`; on an unconvertible sequence either fails or, when
    // `replacement` is given, writes it and skips one input byte.
    bool run(std::string_view in, std::string& out, const char* replacement) {
        // Back to the initial state, since the descriptor is reused and the last run may have
        // stopped midway.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Appended before the result is looked at: iconv may have converted part of the input
            // before it stopped.
            out.append(buffer, dst - buffer);
            if (r != static_cast<size_t>(-1)) continue;
            // Only the buffer was full; the next round continues with it emptied.
            if (errno == E2BIG) continue;
            if (!replacement) return false;
            out += replacement;
            // At least one byte goes, so the loop always advances. In UTF-8 the continuation bytes
            // go too: the three bytes E2 82 AC give one replacement, not three.
            do {
                ++src;
                --srcLeft;
            } while (skipWholeUtf8_ && srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80);
        }
        return true;
    }

private:
    iconv_t cd_;
    bool skipWholeUtf8_;
};

}  // namespace

Expected<std::string> toGb2312(std::string_view utf8) {
    thread_local Converter converter("GB2312", "UTF-8", true);
    std::string out;
    if (!converter.run(utf8, out, nullptr))
        return Expected<std::string>::failure("文字“" + std::string(utf8) + "”含有GB2312不能表示的字符。");
    return out;
}

std::string fromGb2312(std::string_view gb) {
    thread_local Converter converter("UTF-8", "GB2312", false);
    std::string out;
    converter.run(gb, out, "\xEF\xBF\xBD");
    return out;
}

std::optional<std::string> fromGb2312Strict(std::string_view gb) {
    thread_local Converter converter("UTF-8", "GB2312", false);
    std::string out;
    if (!converter.run(gb, out, nullptr)) return std::nullopt;
    return out;
}

std::string toGb2312Replacing(std::string_view utf8) {
    thread_local Converter converter("GB2312", "UTF-8", true);
    std::string out;
    converter.run(utf8, out, "?");
    return out;
}

std::string_view cutGb2312(std::string_view gb, size_t capacity) {
    size_t end = 0;
    while (end < gb.size()) {
        // A byte from 0x80 up starts a two-byte character. Three of them with capacity 5 keep 4
        // bytes.
        size_t width = static_cast<unsigned char>(gb[end]) >= 0x80 ? 2 : 1;
        if (end + width > capacity) break;
        end += width;
    }
    // A lone high byte at the end counts as two, which can take `end` one past the text.
    return gb.substr(0, std::min(end, gb.size()));
}

}  // namespace qinglan
