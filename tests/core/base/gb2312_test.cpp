/*
 * Checks that Chinese text survives the trip to GB2312 and back, that cutting encoded text to a
 * byte capacity drops a whole character rather than half of one, and that a record's text field
 * keeps its byte count up to date.
 */
#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "store/record_buffer.h"

using namespace qinglan;

TEST(Gb2312, RoundTripsChineseText) {
    auto gb = toGb2312("东南");
    ASSERT_TRUE(gb.ok());
    EXPECT_EQ(gb->size(), 4u);
    EXPECT_EQ(fromGb2312(*gb), "东南");
}

TEST(Gb2312, RefusesTextWithoutGb2312Code) { EXPECT_FALSE(toGb2312("東京😀").ok()); }

TEST(Gb2312, CutNeverSplitsACharacter) {
    struct Case { const char* text; size_t capacity; const char* kept; };
    for (auto [text, capacity, kept] : {Case{"东南西", 5, "东南"}, Case{"a东南", 4, "a东"}, Case{"ab", 1, "a"},
                                        Case{"东", 1, ""}, Case{"东南", 4, "东南"}}) {
        auto gb = *toGb2312(text);
        EXPECT_EQ(fromGb2312(std::string(cutGb2312(gb, capacity))), kept) << text << " in " << capacity;
    }
}

TEST(RecordBuffer, CountedTextZeroesTheUnusedTail) {
    RecordBuffer b(8);
    // Filling the record with 0xFF makes a byte that putText leaves alone tell apart from one it
    // zeroes.
    for (size_t i = 0; i < 8; ++i) b.putInt(0, -1), b.putInt(4, -1);
    // Four characters need 8 bytes, so the text is cut to three and false reports the loss.
    EXPECT_FALSE(b.putText(0, 6, "东南西北"));
    const auto& bytes = b.bytes();
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(b.getText(0, 6), "东南西");
    EXPECT_EQ(bytes[7], 0xFF);  // outside the field
    EXPECT_TRUE(b.putText(0, 6, "东"));
    EXPECT_EQ(bytes[0], 2);
    // The field spans bytes 0 to 6, count first; "东" fills 1 and 2, so 3 to 6 must lose the longer
    // text's remains.
    for (size_t i = 3; i < 7; ++i) EXPECT_EQ(bytes[i], 0) << i;
}
