// The number typed on the command line, or its conversion message reported.
#pragma once

#include <optional>
#include <string_view>

#include "base/numbers.h"
#include "base/result.h"
#include "terminal_reporter.h"

namespace qtz {

template <class T>
std::optional<T> reported(const qinglan::Expected<T>& value, TerminalReporter& report) {
    if (!value) {
        report.error(value.error());
        return std::nullopt;
    }
    return *value;
}

inline std::optional<double> realArgument(std::string_view text, TerminalReporter& report) {
    return reported(qinglan::parseReal(text), report);
}

inline std::optional<int> integerArgument(std::string_view text, TerminalReporter& report) {
    return reported(qinglan::parseInteger(text), report);
}

}  // namespace qtz
