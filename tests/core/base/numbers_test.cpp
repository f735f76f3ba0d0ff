/*
 * Checks number parsing and formatting from three sides: hand-picked texts with known results,
 * thousands of generated values compared with the standard library and fmt, and a pass under a
 * locale that writes decimals with a comma. The cases share no data, but the last one changes the
 * locale of the whole process and has to put it back before it asserts.
 */
#include <charconv>
#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "base/numbers.h"

using namespace qinglan;

TEST(Numbers, RealsConvertOrGiveTheConversionMessage) {
    EXPECT_DOUBLE_EQ(*parseReal(" 3.5 "), 3.5);
    EXPECT_DOUBLE_EQ(*parseReal("-2e3"), -2000);
    EXPECT_DOUBLE_EQ(*parseReal(".5"), 0.5);
    // strtod would take "inf", "nan" and "0x10" whole and the leading 3.5 of "3.5x", so refusing
    // them needs a check of the form and of the unread rest.
    for (const char* bad : {"abc", "", "1,5", "3.5x", "inf", "nan", "0x10", "1e"})
        EXPECT_EQ(parseReal(bad).error(), std::string("'") + bad + "' 不是有效的数值。") << bad;
}

TEST(Numbers, IntegersRefuseFractionsAndOverflow) {
    EXPECT_EQ(*parseInteger("42"), 42);
    EXPECT_EQ(*parseInteger("-7"), -7);
    EXPECT_EQ(parseInteger("3.5").error(), "'3.5' 不是有效的整数。");
    // Beyond the 32-bit maximum 2147483647 but well inside 64 bits, so a wider parse needs its own
    // range check.
    EXPECT_FALSE(parseInteger("99999999999").ok());
    EXPECT_FALSE(parseInteger("").ok());
}

TEST(Numbers, ShortestGeneralForm) {
    struct Case { double v; const char* text; };
    for (auto [v, text] : {Case{0.45, "0.45"}, Case{18, "18"}, Case{0.1 + 0.2, "0.3"}, Case{-5, "-5"},
                           Case{1.515, "1.515"}, Case{0, "0"}})
        EXPECT_EQ(formatGeneral(v), text);
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(12.345, 2), "12.35");
}

// The fixed and the general texts are printf's: the fixed text as the
// standard library's exact conversion gives it (a negative value that rounds
// to zero without its sign), the general one as "%.15G" with the exponent's
// leading zeros dropped. Ties of the stored value round to the even digit.
TEST(Numbers, FixedAndGeneralTextsArePrintfs) {
    auto fixedByLibrary = [](double v, int decimals) {
        char buffer[400];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
        std::string text(buffer, end);
        // No character besides sign, zeros and point means the value rounded to zero: "-0.00"
        // loses its sign, "-0.01" keeps it.
        if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
        return text;
    };
    std::vector<double> values = {0.0, -0.0, 0.125, 0.375, -0.125, 2.5, 0.25, 1.25, 1.35, 12.345, 0.05, 0.005,
                                  -0.004, 999.995, 4503599627370495.5, 9007199254740991.0, 9007199254740992.0,
                                  1e300, -1e-300, 4.9e-324, std::ldexp(1.0, -60), 123456789.125};
    std::mt19937_64 random(20270104);
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 80) - 30);
        // The top 53 bits divided by 2^53 give an exact fraction in [0, 1); less 0.5 it covers
        // both signs.
        const double v = (static_cast<double>(random() >> 11) / 9007199254740992.0 - 0.5) * magnitude;
        values.push_back(v);
        values.push_back(std::nearbyint(v * 8) / 8);  // ties at one and two decimals
        // One step short of the tie must round toward zero; a formatter that first rounds v × 10^n
        // to a double may see a tie here.
        values.push_back(std::nextafter(std::nearbyint(v * 8) / 8, 0.0));
    }
    for (double v : values) {
        for (int decimals = 0; decimals <= 7; ++decimals) ASSERT_EQ(formatFixed(v, decimals), fixedByLibrary(v, decimals)) << v << " " << decimals;
        if (v == 0) continue;
        for (double g : {v, std::trunc(v)}) {
            if (g == 0) continue;
            std::string printf = fmt::format("{:.15G}", g);
            if (auto e = printf.find('E'); e != std::string::npos) {
                // stoi takes the sign and the leading zeros: "E-05" gives -5 and is rebuilt as
                // "E-5".
                const int ex = std::stoi(printf.substr(e + 1));
                printf = fmt::format("{}E{}{}", printf.substr(0, e), ex < 0 ? "-" : "+", std::abs(ex));
            }
            ASSERT_EQ(formatGeneral(g), printf) << g;
        }
    }
}

TEST(Numbers, LeadingPlusAndBlanksAreDroppedOnce) {
    struct Case { const char* text; double value; };
    for (auto [text, value] : {Case{"+3.5", 3.5}, Case{" +7 ", 7}, Case{"\t-0.25\n", -0.25}, Case{"5.", 5}})
        EXPECT_EQ(*parseReal(text), value) << text;
    // Once a plus is dropped, the rest must not bring another sign: "+-3" would otherwise read as
    // -3.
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
    // Copied, since the string setlocale() returns may be overwritten by the next call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (locales-all)";
    const bool commaDecimal = std::localeconv()->decimal_point == std::string(",");
    // Results are collected here and asserted after the locale is restored, as a failing ASSERT
    // returns at once and would leave later tests with the comma.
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
