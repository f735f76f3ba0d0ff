// What an output wrote, so that the user is told with counts: the desktop's
// status bar and qtz say the same line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qinglan {

struct ReportWritten {
    size_t count = 0;           // the rooms listed, or the systems
    std::filesystem::path file;
    std::string counted = "房间";
};
// Nothing when the output stopped (reported).
using Written = std::optional<ReportWritten>;

// "已输出 13 个房间到 /home/a/办公楼冷负荷.txt"
std::string writtenSummary(const ReportWritten& written);

}  // namespace qinglan
