// Names typed or imported are stored in fixed records and written as rows of
// text reports, tab-separated tables and CSV files: a tab or a line break in a
// name would split those rows, and other control characters print as nothing.
#pragma once

#include <string>
#include <string_view>

namespace qinglan {

// Whether the text holds a character U+0000 to U+001F or U+007F (tab and line breaks included).
bool holdsControlCharacter(std::string_view text);

// "房间名称不能含有控制字符。" for the field "房间名称".
std::string controlCharacterMessage(std::string_view field);

}  // namespace qinglan
