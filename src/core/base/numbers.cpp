#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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

// The text of a number: blanks around it and one leading "+" dropped. A sign
// after the "+" is left for the conversion to refuse.
std::string_view numberText(std::string_view text) {
    auto s = trim(text);
    // from_chars accepts no leading plus. "+5" becomes "5"; "+-5" keeps its plus and is refused;
    // "+" alone becomes empty and is refused too.
    if (!s.empty() && s.front() == '+' && (s.size() == 1 || (s[1] != '-' && s[1] != '+'))) s.remove_prefix(1);
    return s;
}

template <class Number>
std::optional<Number> wholeText(std::string_view s) {
    Number value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: read as an integer, "3.5" stops at the point and is refused.
    // A value out of range is refused through `ec`.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> decimal(std::string_view text) {
    auto value = wholeText<double>(numberText(text));
    // from_chars also reads "inf" and "nan", which are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

Expected<double> parseReal(std::string_view text) {
    auto value = decimal(text);
    if (!value) return Expected<double>::failure(notARealMessage(text));
    return *value;
}

Expected<int> parseInteger(std::string_view text) {
    auto value = wholeText<int>(numberText(text));
    if (!value) return Expected<int>::failure(notAnIntegerMessage(text));
    return *value;
}

std::optional<double> cellNumber(std::string_view text) {
    if (trim(text).empty()) return 0.0;
    return decimal(text);
}

std::string formatGeneral(double value) {
    if (value == 0) return "0";
    // A whole number of up to 15 digits is its digits in this format; a
    // listing's room numbers and hours are mostly that.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) return std::to_string(static_cast<int64_t>(value));
    std::string text = fmt::format("{:.15G}", value);
    // Large and small magnitudes keep the exponent form, as the platform shows them.
    auto e = text.find('E');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
        int ex = std::atoi(exponent.c_str());
        return fmt::format("{}E{}{}", mantissa, ex < 0 ? "-" : "+", ex < 0 ? -ex : ex);
    }
    return text;
}

namespace {

// The fixed text of a value below 2^53 in magnitude with up to six decimals,
// its stored binary value rounded exactly as printf rounds it: to the nearest,
// a tie to the even last digit. |value| × 10^decimals is worked out as the
// whole number m × 10^decimals over 2^shift, so nothing is rounded on the way.
// False, with nothing appended, for other values.
bool appendFixedExactly(std::string& out, double value, int decimals) {
    if (decimals < 0 || decimals > 6 || !std::isfinite(value)) return false;
    int exponent;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1), or 0
    const int shift = 53 - exponent;
    if (shift <= 0) return false;
    const auto m = static_cast<uint64_t>(std::ldexp(fraction, 53));
    uint64_t tenPower = 1;
    for (int i = 0; i < decimals; ++i) tenPower *= 10;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * tenPower;  // below 2^73
    unsigned __int128 whole = 0;  // from shift 80 on, |value| × 10^6 is below 2^-7 and rounds to 0
    if (shift < 80) {
        whole = scaled >> shift;
        const unsigned __int128 rest = scaled - (whole << shift), half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1))) ++whole;
    }
    if (whole >> 63) return false;
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(whole));
    std::string_view text(digits, static_cast<size_t>(end - digits));
    // A negative value that rounds to zero is shown as zero.
    if (whole != 0 && std::signbit(value)) out += '-';
    const size_t places = static_cast<size_t>(decimals);
    if (text.size() <= places) {
        out += "0.";
        out.append(places - text.size(), '0');
        out += text;
    } else {
        out += text.substr(0, text.size() - places);
        if (places) {
            out += '.';
            out += text.substr(text.size() - places);
        }
    }
    return true;
}

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    if (appendFixedExactly(out, value, decimals)) return;
    // std::to_chars rounds the stored binary value exactly, as printf and fmt
    // do, in half the time; a text too long for the buffer takes fmt.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    std::string longer;
    if (error != std::errc{}) text = longer = fmt::format("{:.{}f}", value, decimals);
    // A negative value that rounds to zero is shown as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos) text.remove_prefix(1);
    out += text;
}

std::string formatFixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

}  // namespace qinglan
