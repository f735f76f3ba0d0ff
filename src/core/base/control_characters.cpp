#include "base/control_characters.h"

#include <algorithm>

#include <fmt/format.h>

namespace qinglan {

bool holdsControlCharacter(std::string_view text) {
    // Bytes of UTF-8 below 0x80 are the characters themselves.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

std::string controlCharacterMessage(std::string_view field) { return fmt::format("{}不能含有控制字符。", field); }

}  // namespace qinglan
