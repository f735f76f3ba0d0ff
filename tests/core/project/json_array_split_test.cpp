#include <gtest/gtest.h>

#include <string>

#include "project/json_array_split.h"

using namespace qinglan;

// The brackets and the cuts are found by strings and depth only: a bracket or
// comma inside a text, escaped quotes, arrays below the top and a byte-order
// mark do not mislead it; the cuts are commas between the array's elements.
TEST(SplitTopLevelArray, FindsTheArrayAndCutsBetweenItsElements) {
    const std::string text = "\xEF\xBB\xBF"
                             R"( {"a": {"surfaces": [9, 9]}, "b": "surfaces", "surfaces" : [{"x": "],\"{"}, [1, 2],)"
                             R"( {"y": {"z": [3, 4]}}, 5, "6"], "c": [7]})";
    const auto split = splitTopLevelArray(text, "surfaces", 10);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->open, text.find("[{\"x\""));
    EXPECT_EQ(split->close, text.find("], \"c\""));
    const std::vector<size_t> between = {text.find(", [1, 2]"), text.find(", {\"y\""), text.find(", 5"),
                                         text.find(", \"6\"")};
    EXPECT_EQ(split->cuts, between);
    // Two parts: the comma nearest past the middle.
    const auto halves = splitTopLevelArray(text, "surfaces", 2);
    ASSERT_TRUE(halves);
    ASSERT_EQ(halves->cuts.size(), 1u);
    EXPECT_GE(halves->cuts[0], (split->open + split->close) / 2);
    EXPECT_EQ(text[halves->cuts[0]], ',');
}

TEST(SplitTopLevelArray, NoneWhereTheTextIsNoObjectWithOneSuchArray) {
    for (const char* text : {
             R"([{"surfaces": [1, 2]}])",
             R"({"surfaces": {"a": [1, 2]}})",
             R"({"surfaces": [1, 2], "surfaces": [3]})",
             R"({"a": [1, 2]})",
             R"({"surfaces": [1, 2})",
             R"({"surfaces": [1, "2])",
             R"({"surfaces": [1, 2]]})",
         })
        EXPECT_FALSE(splitTopLevelArray(text, "surfaces", 4)) << text;
}
