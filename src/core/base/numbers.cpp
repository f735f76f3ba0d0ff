#include "base/numbers.h"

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

// The text of a number: blanks around it and one leading "+" dropped. A sign
// after the "+" is left for the conversion to refuse.
std::string_view numberText(std::string_view text) {
    auto s = trim(text);
    if (!s.empty() && s.front() == '+' && (s.size() == 1 || (s[1] != '-' && s[1] != '+'))) s.remove_prefix(1);
    return s;
}

template <class Number>
std::optional<Number> wholeText(std::string_view s) {
    Number value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> decimal(std::string_view text) {
    auto value = wholeText<double>(numberText(text));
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

void appendFixed(std::string& out, double value, int decimals) {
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
