// The number typed on the command line, or its conversion message reported.
#pragma once

#include <optional>
#include <string_view>

#include "store/numbers.h"
#include "terminal_reporter.h"

namespace qtz {

inline std::optional<double> realArgument(std::string_view text, TerminalReporter& report) {
    auto value = qinglan::parseReal(text);
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    return *value;
}

inline std::optional<int> integerArgument(std::string_view text, TerminalReporter& report) {
    auto value = qinglan::parseInteger(text);
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    return *value;
}

}  // namespace qtz
