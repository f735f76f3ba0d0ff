#include "reports/report_request.h"

#include "base/numbers.h"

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
    return static_cast<size_t>(*lines);
}

Result confirmOverwrite(const std::filesystem::path& file, Reporter& report) {
    if (std::filesystem::exists(file) && !report.question("该文件已经存在，覆盖该文件吗？")) return Result::stopped();
    return Result::done();
}

std::filesystem::path proposedOutputName(const std::filesystem::path& outputBase, const std::string& suffix) {
    std::filesystem::path name = outputBase;
    name += std::filesystem::path(suffix);
    return name;
}

std::filesystem::path outputBaseOf(const std::filesystem::path& chosenFile) {
    return std::filesystem::path(chosenFile).replace_extension();
}

}  // namespace qinglan
