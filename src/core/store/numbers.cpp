/*
 * Turns text into numbers and numbers into text. Both parsers trim blanks, demand that everything
 * left belongs to the number, and on failure return a message quoting the text as it was given,
 * blanks included. The two formatters tidy what fmt produces: the exponent's digits and the sign
 * of a zero.
 */
#include "store/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace qinglan {

std::string_view trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string notARealMessage(std::string_view text) { return fmt::format("'{}' 不是有效的数值。", text); }
std::string notAnIntegerMessage(std::string_view text) { return fmt::format("'{}' 不是有效的整数。", text); }

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// sign? digits* ('.' digits*)? ([eE] sign? digits+)? with at least one mantissa digit
bool looksDecimal(std::string_view s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

}  // namespace

Expected<double> parseReal(std::string_view text) {
    auto s = trim(text);
    // strtod alone would also take hexadecimal, "inf" and "nan", and would stop quietly at
    // trailing text.
    if (!looksDecimal(s)) return Expected<double>::failure(notARealMessage(text));
    std::string copy(s);
    double value = std::strtod(copy.c_str(), nullptr);
    // 1e999 has the right form but overflows to infinity.
    if (!std::isfinite(value)) return Expected<double>::failure(notARealMessage(text));
    return value;
}

Expected<int> parseInteger(std::string_view text) {
    auto s = trim(text);
    // from_chars accepts a minus sign but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return Expected<int>::failure(notAnIntegerMessage(text));
    return value;
}

std::string formatGeneral(double value) {
    // Also catches negative zero, which would print as -0.
    if (value == 0) return "0";
    std::string text = fmt::format("{:.15G}", value);
    // Large and small magnitudes keep the exponent form, as the platform shows them.
    auto e = text.find('E');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
        int ex = std::atoi(exponent.c_str());
        // fmt pads the exponent to two digits: 0.00000015 comes out as 1.5E-07 and leaves here as
        // 1.5E-7, while 1E+20 stays as it is.
        return fmt::format("{}E{}{}", mantissa, ex < 0 ? "-" : "+", ex < 0 ? -ex : ex);
    }
    return text;
}

std::string formatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // With two decimals -0.004 prints as -0.00; a text of nothing but zeros loses its minus.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    return text;
}

}  // namespace qinglan
