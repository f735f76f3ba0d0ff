// A JSON document of which one big array is handed over element by element
// while it is read, instead of being held whole: a project's surfaces are
// most of its interchange file, and a tree of a million objects costs more
// than the rows made of them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace qinglan {

// Parses `text` as nlohmann::ordered_json::parse does and throws what it
// throws, except that each element of the array under the top-level key
// `streamed` goes to `element` as soon as it is complete, with its index, and
// is not kept: the document returned holds that array empty; a value there
// that is no array is kept in the document as it is. A key given twice at the
// top level throws RepeatedKey: json::parse would keep the last value without
// a word, and elements already handed over cannot be taken back.
struct RepeatedKey {
    std::string key;
};

nlohmann::ordered_json parseStreamingArray(const std::string& text, const std::string& streamed,
                                           const std::function<void(nlohmann::ordered_json&&, size_t)>& element);

}  // namespace qinglan
