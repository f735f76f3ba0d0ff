/*
 * Words the line that tells the user how much was written and where.
 */
#include "reports/report_written.h"

#include <fmt/format.h>

namespace qinglan {

std::string writtenSummary(const ReportWritten& written) {
    return fmt::format("已输出 {} 个{}到 {}", written.count, written.counted, written.file.string());
}

}  // namespace qinglan
