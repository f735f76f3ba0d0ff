#include "project/streamed_json.h"

#include <cstdint>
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

// The tree builder of json::parse, with the elements of one array diverted.
class StreamingBuilder {
public:
    StreamingBuilder(json& root, const std::string& streamed,
                     const std::function<void(json&&, size_t)>& element)
        : root_(root), streamed_(streamed), element_(element) {}

    bool null() { return value(nullptr); }
    bool boolean(bool b) { return value(b); }
    bool number_integer(json::number_integer_t n) { return value(n); }
    bool number_unsigned(json::number_unsigned_t n) { return value(n); }
    bool number_float(json::number_float_t d, const std::string&) { return value(d); }
    bool string(std::string& s) { return value(std::move(s)); }
    bool binary(json::binary_t& b) { return value(std::move(b)); }
    bool key(std::string& k) {
        if (open_.size() == 1 && !topLevelKeys_.insert(k).second) throw RepeatedKey{k};
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) {
        json object = json::object();
        // An element of the streamed array is one row of a table: room for
        // its fields at once rather than a growth of the object every few.
        if (streamedIsOpen()) object.get_ref<json::object_t&>().reserve(elementFields);
        return open(std::move(object));
    }
    bool start_array(std::size_t) {
        const bool streaming = open_.size() == 1 && open_.front()->is_object() && !inStream() && key_ == streamed_;
        if (!open(json::array())) return false;
        if (streaming) stream_ = open_.size(), index_ = 0;
        return true;
    }
    bool end_object() { return close(); }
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
    void handOver() { element_(std::move(element_held_), index_++); }

    json& root_;
    const std::string& streamed_;
    const std::function<void(json&&, size_t)>& element_;
    std::vector<json*> open_;  // the containers being filled, outermost first
    std::vector<uint64_t> keyBits_;  // of each, a bit for each key hash given so far
    std::string key_;
    size_t stream_ = 0;        // depth of the streamed array while it is open, else 0
    size_t index_ = 0;
    json element_held_;        // the element of the streamed array being built
    std::set<std::string> topLevelKeys_;
};

}  // namespace

json parseStreamingArray(const std::string& text, const std::string& streamed,
                         const std::function<void(json&&, size_t)>& element) {
    json root;
    StreamingBuilder builder(root, streamed, element);
    json::sax_parse(text, &builder);
    return root;
}

}  // namespace qinglan
