/*
 * Checks what an output dialog collected and hands back values the writing code can use. A check
 * that fails reports its reason, while a user who declines a question just stops the output.
 * Nothing here writes a file.
 */
#include "reports/report_request.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "project/project_paths.h"

namespace qinglan {

std::optional<RoomNumbers> checkRequest(const ReportRequest& request, Reporter& report) {
    auto range = chosenRooms(request.range, report);
    if (!range) return std::nullopt;
    if (trim(request.file).empty()) {
        report.error("请输入结果输出文件名！");
        return std::nullopt;
    }
    return range;
}

std::optional<size_t> checkPageLines(std::string_view typed, Reporter& report) {
    auto lines = parseInteger(typed);
    if (!lines) {
        report.error(lines.error());
        return std::nullopt;
    }
    if (*lines < 1) {
        report.error("每页行数必须大于0！");
        return std::nullopt;
    }
    // The value is at least 1 here, so the cast to unsigned cannot turn a negative into a huge
    // page.
    return static_cast<size_t>(*lines);
}

Result acceptResultsAge(const std::vector<std::string>& changed, StaleResults rule, Reporter& report) {
    // Current results pass under every rule, without a question.
    if (changed.empty() || rule == StaleResults::Accept) return Result::done();
    if (rule == StaleResults::Ask) return report.question(staleOutputQuestion) ? Result::done() : Result::stopped();
    std::string names;
    for (const auto& name : changed) names += (names.empty() ? "" : "、") + name;
    return report.error(fmt::format("计算结果早于最近的数据修改（上次计算后修改了{}），请重新计算后再输出！", names));
}

Result acceptResultsAge(const ProjectPaths& paths, CalculationKind kind, StaleResults rule, Reporter& report) {
    return acceptResultsAge(inputsChangedSinceRun(paths, kind), rule, report);
}

Result confirmOverwrite(const std::filesystem::path& file, Reporter& report) {
    // This refusal comes before the question, so agreeing to overwrite cannot override it.
    if (namedAsProjectFile(file))
        return report.error(fmt::format("{} 是工程文件的名字，不能用作输出文件。", file.string()));
    if (std::filesystem::exists(file) && !report.question("该文件已经存在，覆盖该文件吗？")) return Result::stopped();
    return Result::done();
}

std::filesystem::path proposedOutputName(const std::filesystem::path& outputBase, const std::string& suffix) {
    std::filesystem::path name = outputBase;
    // += appends without a separator: /p/house and -cold.txt give /p/house-cold.txt, where /=
    // would name a file inside /p/house.
    name += std::filesystem::path(suffix);
    return name;
}

std::filesystem::path outputBaseOf(const std::filesystem::path& chosenFile) {
    // Without an argument only the last extension goes: a.b.txt leaves a.b.
    return std::filesystem::path(chosenFile).replace_extension();
}

}  // namespace qinglan
