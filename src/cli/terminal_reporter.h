// Answers the core's messages on the terminal: errors and warnings go to
// standard error; questions are answered by the --yes option or refused.
#pragma once

#include <iostream>
#include <string>

#include "base/reporter.h"

namespace qtz {

class TerminalReporter : public qinglan::Reporter {
public:
    bool assumeYes = false;
    std::string choiceAnswer;  // the answer to a choice; empty takes the initial text with a warning

    std::string choose(std::string_view title, const std::vector<std::string>& choices,
                       std::string_view initial) override;
    void showBusy(std::string_view) override {}
    void hideBusy() override {}

protected:
    void showError(std::string_view message) override { std::cerr << "错误: " << message << '\n'; }
    void showWarning(std::string_view message) override { std::cerr << "警告: " << message << '\n'; }
    bool askYesNo(std::string_view message) override;
};

}  // namespace qtz
