// A JSON document of which one big array is handed over element by element
// while it is read, instead of being held whole: a project's surfaces are
// most of its interchange file, and a tree of a million objects costs more
// than the rows made of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qinglan {

// A key given twice at the top level of a streamed document: json::parse
// would keep the last value without a word, and elements already handed over
// cannot be taken back.
struct RepeatedKey {
    std::string key;
};

// A member of an element held flat: a text, or null, a boolean or a number.
struct FlatMember {
    std::string key;
    bool isText = false;
    std::string text;              // when isText
    nlohmann::ordered_json value;  // otherwise
};

// An element of the streamed array that is an object of plain values, as a
// surface row is, held in storage used again for the elements that follow:
// a million rows are read without a heap block each. Its members are those
// json::parse gives, in their order.
struct FlatElement {
    std::vector<FlatMember> members;
    size_t size = 0;  // the members in use

    void clear() { size = 0; }
    FlatMember& append();
    nlohmann::ordered_json toJson() const;
};

// Where the elements of the streamed array go: an object of plain values
// into storage the sink gives, any other element as a document of its own.
class StreamSink {
public:
    virtual ~StreamSink() = default;
    // The storage for the next element; valid until flatDone or element is called.
    virtual FlatElement& flatStorage() = 0;
    // The storage holds element `index`.
    virtual void flatDone(size_t index) = 0;
    virtual void element(nlohmann::ordered_json&& element, size_t index) = 0;
};

// Parses `text` as nlohmann::ordered_json::parse does and throws what it
// throws, except that each element of the array under the top-level key
// `streamed` goes to `sink` as soon as it is complete, with its index, and is
// not kept: the document returned holds that array empty; a value there that
// is no array is kept in the document as it is. A key given twice at the top
// level throws RepeatedKey.
nlohmann::ordered_json parseStreamingArray(const std::string& text, const std::string& streamed, StreamSink& sink);
// The same over a text given in pieces, read as the one text they make.
nlohmann::ordered_json parseStreamingArray(const std::vector<std::string_view>& pieces, const std::string& streamed,
                                           StreamSink& sink);

}  // namespace qinglan
