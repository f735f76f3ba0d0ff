/*
 * Pins how numbers are read from text, with the message for bad input, and how they are written
 * back.
 */
#include <gtest/gtest.h>

#include "store/numbers.h"

using namespace qinglan;

TEST(Numbers, RealsConvertOrGiveTheConversionMessage) {
    EXPECT_DOUBLE_EQ(*parseReal(" 3.5 "), 3.5);
    EXPECT_DOUBLE_EQ(*parseReal("-2e3"), -2000);
    EXPECT_DOUBLE_EQ(*parseReal(".5"), 0.5);
    // A valid beginning is not enough: 3.5x and 1e are refused whole.
    for (const char* bad : {"abc", "", "1,5", "3.5x", "inf", "nan", "0x10", "1e"})
        EXPECT_EQ(parseReal(bad).error(), std::string("'") + bad + "' 不是有效的数值。") << bad;
}

TEST(Numbers, IntegersRefuseFractionsAndOverflow) {
    EXPECT_EQ(*parseInteger("42"), 42);
    EXPECT_EQ(*parseInteger("-7"), -7);
    EXPECT_EQ(parseInteger("3.5").error(), "'3.5' 不是有效的整数。");
    // Above 2147483647, the largest 32-bit integer.
    EXPECT_FALSE(parseInteger("99999999999").ok());
    EXPECT_FALSE(parseInteger("").ok());
}

TEST(Numbers, ShortestGeneralForm) {
    struct Case { double v; const char* text; };
    // As a double, 0.1 + 0.2 is 0.30000000000000004, yet it must print as 0.3.
    for (auto [v, text] : {Case{0.45, "0.45"}, Case{18, "18"}, Case{0.1 + 0.2, "0.3"}, Case{-5, "-5"},
                           Case{1.515, "1.515"}, Case{0, "0"}})
        EXPECT_EQ(formatGeneral(v), text);
    // Rounding gives a negative zero, whose sign must not show.
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(12.345, 2), "12.35");
}
