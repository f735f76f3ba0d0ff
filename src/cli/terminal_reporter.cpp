/*
 * Answers choices and questions from the preset fields without reading standard input, and writes
 * what was decided to standard error.
 */
#include "terminal_reporter.h"

#include <algorithm>

namespace qtz {

std::string TerminalReporter::choose(std::string_view title, const std::vector<std::string>& choices,
                                     std::string_view initial) {
    if (choiceAnswer.empty()) {
        warning(std::string(title) + "：未指定，取“" + std::string(initial) + "”");
        return std::string(initial);
    }
    // A preset outside the list is an error; the empty text returned is what Reporter::choose
    // defines as cancelled.
    if (std::find(choices.begin(), choices.end(), choiceAnswer) == choices.end()) {
        error(std::string(title) + "：“" + choiceAnswer + "”不在可选范围内");
        return "";
    }
    return choiceAnswer;
}

bool TerminalReporter::askYesNo(std::string_view message) {
    std::cerr << "问题: " << message << (assumeYes ? " 是\n" : " 否\n");
    return assumeYes;
}

}  // namespace qtz
