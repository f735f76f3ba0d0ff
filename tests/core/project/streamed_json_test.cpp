#include <gtest/gtest.h>

#include <functional>

#include "project/streamed_json.h"

using namespace qinglan;
using json = nlohmann::ordered_json;

namespace {

// Every element as a document of its own, to the test's callback.
class WholeElements : public StreamSink {
public:
    explicit WholeElements(std::function<void(json&&, size_t)> element) : element_(std::move(element)) {}
    FlatElement& flatStorage() override { return storage_; }
    void flatDone(size_t index) override { element_(storage_.toJson(), index); }
    void element(json&& element, size_t index) override { element_(std::move(element), index); }

private:
    std::function<void(json&&, size_t)> element_;
    FlatElement storage_;
};

json parseStreamingArray(const std::string& text, const std::string& streamed,
                         std::function<void(json&&, size_t)> element) {
    WholeElements whole(std::move(element));
    return qinglan::parseStreamingArray(text, streamed, whole);
}

}  // namespace

// The elements of the top-level array go out one by one, in order; the rest
// of the document, other arrays of the same name deeper down included, is
// kept as json::parse keeps it.
TEST(StreamedJson, ElementsOfTheTopLevelArrayGoOutTheRestStays) {
    const std::string text =
        R"({"a": 1, "rows": [{"x": [1, 2]}, 3, [4], null], "b": {"rows": [5]}, "c": [6]})";
    std::vector<std::pair<std::string, size_t>> seen;
    const json doc = parseStreamingArray(text, "rows", [&](json&& e, size_t i) { seen.emplace_back(e.dump(), i); });
    const std::vector<std::pair<std::string, size_t>> expected = {
        {R"({"x":[1,2]})", 0}, {"3", 1}, {"[4]", 2}, {"null", 3}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(doc.dump(), R"({"a":1,"rows":[],"b":{"rows":[5]},"c":[6]})");
}

// An element held flat gives what json::parse gives, also when a value that
// is no plain one comes after plain ones, when a key comes twice, and when
// the element before had more members.
TEST(StreamedJson, ElementsHeldFlatAreThoseJsonParseGives) {
    const std::string text = R"({"rows": [{"a": 1, "b": "t", "c": {"d": 2}, "a": 5}, {"x": 1, "y": "u", "x": null},)"
                             R"( {"e": true}, {"f": -2, "g": [1], "h": 0.5}, {}, {"i": 18446744073709551615}]})";
    std::vector<std::string> elements;
    parseStreamingArray(text, "rows", [&](json&& e, size_t) { elements.push_back(e.dump()); });
    const json whole = json::parse(text);
    ASSERT_EQ(elements.size(), whole["rows"].size());
    for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i], whole["rows"][i].dump()) << i;
}

TEST(StreamedJson, FaultsAsJsonParseGivesThem) {
    auto noElements = [](json&&, size_t) {};
    EXPECT_THROW(parseStreamingArray(R"({"rows": [1, )", "rows", noElements), json::parse_error);
    EXPECT_THROW(parseStreamingArray(R"({"rows": [1e400]})", "rows", noElements), json::out_of_range);
    EXPECT_EQ(parseStreamingArray(R"({"rows": 7})", "rows", noElements).dump(), R"({"rows":7})");
}

// Of two arrays under one key the first is already gone when the second
// comes, so neither a merge nor the last one alone can be given: refused.
TEST(StreamedJson, AKeyGivenTwiceAtTheTopIsRefused) {
    auto noElements = [](json&&, size_t) {};
    for (const char* text : {R"({"rows": [1], "rows": []})", R"({"a": 1, "rows": [], "a": 2})"})
        EXPECT_THROW(parseStreamingArray(text, "rows", noElements), RepeatedKey) << text;
    EXPECT_NO_THROW(parseStreamingArray(R"({"b": {"a": 1}, "c": {"a": 2}})", "rows", noElements));
}

// Below the top, a key given twice keeps its first place and takes the last
// value, as json::parse has it, in objects of a few keys and of many.
TEST(StreamedJson, KeysBelowTheTopAsJsonParseKeepsThem) {
    std::string many = R"({"b": {)";
    for (int k = 0; k < 200; ++k) many += "\"k" + std::to_string(k % 150) + "\": " + std::to_string(k) + ",";
    many.back() = '}';
    many += R"(, "rows": [{"x": 1, "y": 2, "x": 3}]})";
    std::vector<std::string> elements;
    const json doc = parseStreamingArray(many, "rows", [&](json&& e, size_t) { elements.push_back(e.dump()); });
    EXPECT_EQ(doc["b"].dump(), json::parse(many)["b"].dump());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0], R"({"x":3,"y":2})");
}
