#include "project/streamed_json.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace qinglan {

namespace {

using json = nlohmann::ordered_json;

constexpr size_t elementFields = 16;

// A bit for a key, from its length and its first and last characters: cheap,
// and the names of the surfaces' fields each take a bit of their own.
unsigned keyBit(const std::string& key) {
    if (key.empty()) return 0;
    return (key.size() + static_cast<unsigned char>(key.front()) + 3u * static_cast<unsigned char>(key.back())) % 64;
}

// The tree builder of json::parse, with the elements of one array diverted:
// an element that is an object is held flat in the sink's storage for as long
// as its values are plain, and made a tree of its own once one is not.
class StreamingBuilder {
public:
    StreamingBuilder(json& root, const std::string& streamed, StreamSink& sink)
        : root_(root), streamed_(streamed), sink_(sink) {}

    bool null() { return flat_ ? flatValue(nullptr) : value(nullptr); }
    bool boolean(bool b) { return flat_ ? flatValue(b) : value(b); }
    bool number_integer(json::number_integer_t n) { return flat_ ? flatValue(n) : value(n); }
    bool number_unsigned(json::number_unsigned_t n) { return flat_ ? flatValue(n) : value(n); }
    bool number_float(json::number_float_t d, const std::string&) { return flat_ ? flatValue(d) : value(d); }
    bool string(std::string& s) {
        if (!flat_) return value(std::move(s));
        FlatMember& m = flatMember();
        m.isText = true;
        m.text.assign(s);
        return true;
    }
    bool binary(json::binary_t& b) {
        if (flat_) leaveFlat();
        return value(std::move(b));
    }
    bool key(std::string& k) {
        if (open_.size() == 1 && !topLevelKeys_.insert(k).second) throw RepeatedKey{k};
        key_.assign(k);
        return true;
    }
    bool start_object(std::size_t) {
        if (flat_) {
            leaveFlat();
        } else if (streamedIsOpen()) {
            flat_ = &sink_.flatStorage();
            flat_->clear();
            flatKeyBits_ = 0;
            return true;
        }
        json object = json::object();
        // An element of the streamed array is one row of a table: room for
        // its fields at once rather than a growth of the object every few.
        if (streamedIsOpen()) object.get_ref<json::object_t&>().reserve(elementFields);
        return open(std::move(object));
    }
    bool start_array(std::size_t) {
        if (flat_) leaveFlat();
        const bool streaming = open_.size() == 1 && open_.front()->is_object() && !inStream() && key_ == streamed_;
        if (!open(json::array())) return false;
        if (streaming) stream_ = open_.size(), index_ = 0;
        return true;
    }
    bool end_object() {
        if (!flat_) return close();
        flat_ = nullptr;
        sink_.flatDone(index_++);
        return true;
    }
    bool end_array() { return close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        throw ex;
    }

private:
    bool inStream() const { return stream_ != 0; }
    // The streamed array is the innermost open value.
    bool streamedIsOpen() const { return inStream() && open_.size() == stream_; }

    // Places a complete value, or a container just opened, where it belongs;
    // the place it took.
    json* place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        if (streamedIsOpen()) {
            element_held_ = std::move(v);
            return &element_held_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // A key whose bit of its hash is not yet set among the object's keys
        // is new to it and goes at the end without a search; a key given twice
        // keeps its place and takes the last value, as json::parse does.
        const uint64_t bit = uint64_t{1} << keyBit(key_);
        if (!(keyBits_.back() & bit)) {
            keyBits_.back() |= bit;
            auto& members = parent.get_ref<json::object_t&>();
            members.emplace_back(key_, std::move(v));
            return &members.back().second;
        }
        json& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }
    bool value(json&& v) {
        const bool element = streamedIsOpen();
        place(std::move(v));
        if (element) handOver();
        return true;
    }
    bool open(json&& container) {
        open_.push_back(place(std::move(container)));
        keyBits_.push_back(0);
        return true;
    }
    bool close() {
        if (open_.size() == stream_) stream_ = 0;
        open_.pop_back();
        keyBits_.pop_back();
        if (streamedIsOpen()) handOver();
        return true;
    }
    void handOver() { sink_.element(std::move(element_held_), index_++); }

    // The member of the flat element under the key just read: a key new to
    // the element goes at the end, a key given twice keeps its first place,
    // as in place().
    FlatMember& flatMember() {
        const uint64_t bit = uint64_t{1} << keyBit(key_);
        if (flatKeyBits_ & bit)
            for (size_t i = 0; i < flat_->size; ++i)
                if (flat_->members[i].key == key_) return flat_->members[i];
        flatKeyBits_ |= bit;
        FlatMember& m = flat_->append();
        m.key.assign(key_);
        return m;
    }
    bool flatValue(json&& v) {
        FlatMember& m = flatMember();
        m.isText = false;
        m.value = std::move(v);
        return true;
    }
    // A value that is no plain one comes: the element so far becomes the open
    // container it would have been.
    void leaveFlat() {
        json object = flat_->toJson();
        flat_ = nullptr;
        open(std::move(object));
        keyBits_.back() = flatKeyBits_;
    }

    json& root_;
    const std::string& streamed_;
    StreamSink& sink_;
    FlatElement* flat_ = nullptr;  // the element being held flat, if one is
    uint64_t flatKeyBits_ = 0;
    std::vector<json*> open_;  // the containers being filled, outermost first
    std::vector<uint64_t> keyBits_;  // of each, a bit for each key hash given so far
    std::string key_;
    size_t stream_ = 0;        // depth of the streamed array while it is open, else 0
    size_t index_ = 0;
    json element_held_;        // the element of the streamed array being built
    std::set<std::string> topLevelKeys_;
};

}  // namespace

FlatMember& FlatElement::append() {
    if (size == members.size()) members.emplace_back();
    return members[size++];
}

json FlatElement::toJson() const {
    json object = json::object();
    auto& fields = object.get_ref<json::object_t&>();
    fields.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        const FlatMember& m = members[i];
        fields.emplace_back(m.key, m.isText ? json(m.text) : m.value);
    }
    return object;
}

json parseStreamingArray(const std::string& text, const std::string& streamed, StreamSink& sink) {
    json root;
    StreamingBuilder builder(root, streamed, sink);
    json::sax_parse(text, &builder);
    return root;
}

namespace {

// The characters of the pieces in turn, as the parser's input.
class PiecesIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    PiecesIterator(const std::vector<std::string_view>& pieces, size_t piece) : pieces_(&pieces), piece_(piece) {
        skipEmpty();
    }
    reference operator*() const { return (*pieces_)[piece_][at_]; }
    PiecesIterator& operator++() {
        if (++at_ == (*pieces_)[piece_].size()) {
            at_ = 0;
            ++piece_;
            skipEmpty();
        }
        return *this;
    }
    PiecesIterator operator++(int) {
        PiecesIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const PiecesIterator& other) const { return piece_ == other.piece_ && at_ == other.at_; }
    bool operator!=(const PiecesIterator& other) const { return !(*this == other); }

private:
    void skipEmpty() {
        while (piece_ < pieces_->size() && (*pieces_)[piece_].empty()) ++piece_;
    }
    const std::vector<std::string_view>* pieces_;
    size_t piece_;
    size_t at_ = 0;
};

}  // namespace

json parseStreamingArray(const std::vector<std::string_view>& pieces, const std::string& streamed, StreamSink& sink) {
    json root;
    StreamingBuilder builder(root, streamed, sink);
    json::sax_parse(PiecesIterator(pieces, 0), PiecesIterator(pieces, pieces.size()), &builder);
    return root;
}

}  // namespace qinglan
