// Where the elements of one big array of a JSON document lie, found by
// following only its strings and brackets, so that the elements can be read
// in parts side by side. Nothing here checks the document: a reader of the
// parts still parses every byte, and a fault anywhere is its to find.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace qinglan {

struct ArraySplit {
    size_t open = 0, close = 0;  // the positions of the array's brackets
    std::vector<size_t> cuts;    // commas between its elements, in order, where the parts meet
};

// The array under the top-level key `key` of the object `text` holds, cut
// into at most `parts` parts of about equal length; none when the text is no
// object with such an array, when the key comes more than once, or when the
// brackets do not balance.
std::optional<ArraySplit> splitTopLevelArray(std::string_view text, std::string_view key, size_t parts);

}  // namespace qinglan
