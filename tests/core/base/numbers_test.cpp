/*
 * Pins down how typed text becomes a number and how a number becomes text: which spellings are
 * accepted, what the refusal message says, and how values are rounded for display. The last test
 * repeats the main conversions under a locale with a decimal comma, since stored and printed
 * numbers must not depend on it.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "base/numbers.h"

using namespace qinglan;

TEST(Numbers, RealsConvertOrGiveTheConversionMessage) {
    EXPECT_DOUBLE_EQ(*parseReal(" 3.5 "), 3.5);
    EXPECT_DOUBLE_EQ(*parseReal("-2e3"), -2000);
    EXPECT_DOUBLE_EQ(*parseReal(".5"), 0.5);
    for (const char* bad : {"abc", "", "1,5", "3.5x", "inf", "nan", "0x10", "1e"})
        EXPECT_EQ(parseReal(bad).error(), std::string("'") + bad + "' 不是有效的数值。") << bad;
}

TEST(Numbers, IntegersRefuseFractionsAndOverflow) {
    EXPECT_EQ(*parseInteger("42"), 42);
    EXPECT_EQ(*parseInteger("-7"), -7);
    EXPECT_EQ(parseInteger("3.5").error(), "'3.5' 不是有效的整数。");
    EXPECT_FALSE(parseInteger("99999999999").ok());
    EXPECT_FALSE(parseInteger("").ok());
}

TEST(Numbers, ShortestGeneralForm) {
    struct Case { double v; const char* text; };
    // 0.1 + 0.2 is slightly more than 0.3 in binary; the general form rounds that tail away.
    for (auto [v, text] : {Case{0.45, "0.45"}, Case{18, "18"}, Case{0.1 + 0.2, "0.3"}, Case{-5, "-5"},
                           Case{1.515, "1.515"}, Case{0, "0"}})
        EXPECT_EQ(formatGeneral(v), text);
    // -0.04 rounds to zero at one decimal, and the minus sign must go with it.
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(12.345, 2), "12.35");
}

TEST(Numbers, LeadingPlusAndBlanksAreDroppedOnce) {
    struct Case { const char* text; double value; };
    for (auto [text, value] : {Case{"+3.5", 3.5}, Case{" +7 ", 7}, Case{"\t-0.25\n", -0.25}, Case{"5.", 5}})
        EXPECT_EQ(*parseReal(text), value) << text;
    // One sign is allowed and it must touch the digits; blanks are dropped at the ends but not
    // inside.
    for (const char* bad : {"+", "+-3", "++3", "+ 3", "- 3", "3 .5"}) EXPECT_FALSE(parseReal(bad).ok()) << bad;
    EXPECT_EQ(*parseInteger(" +12 "), 12);
    EXPECT_FALSE(parseInteger("+-12").ok());
}

TEST(Numbers, ATableCellReadsBlankAsZeroAndRefusesOtherText) {
    EXPECT_EQ(cellNumber(""), 0.0);
    EXPECT_EQ(cellNumber("  "), 0.0);
    EXPECT_EQ(cellNumber(" +2.5"), 2.5);
    EXPECT_FALSE(cellNumber("abc"));
    EXPECT_FALSE(cellNumber("2,5"));
}

TEST(Numbers, ReadAndWrittenTheSameUnderACommaDecimalLocale) {
    // Copied into a string because the next setlocale call may overwrite the text the pointer
    // refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (locales-all)";
    const bool commaDecimal = std::localeconv()->decimal_point == std::string(",");
    // Results are collected first and compared after the old locale is back: a failing ASSERT
    // returns at once and would otherwise leave the comma locale set for the tests that follow.
    const double half = parseReal("3.5").ok() ? *parseReal("3.5") : -1;
    const bool commaRefused = !parseReal("3,5").ok();
    const std::string shown = formatGeneral(3.5) + " " + formatFixed(0.26, 1);
    const auto cell = cellNumber("1.25");
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_TRUE(commaDecimal) << "de_DE.UTF-8 writes decimals with a comma";
    EXPECT_EQ(half, 3.5);
    EXPECT_TRUE(commaRefused);
    EXPECT_EQ(shown, "3.5 0.3");
    EXPECT_EQ(cell, 1.25);
}
