/*
 * Builds the opening lines of a text report from the project's system record, the climate row of
 * its city and a stamp. reportHeader puts them together: designConditionsOf words the climate
 * values for the kind of report, and staleMarkOf adds a notice when inputs changed since the
 * matching run. The spreadsheet output uses staleMarkOf without the rest.
 */
#include "reports/report_header.h"

#include <ctime>

#include <fmt/format.h>

#include "base/numbers.h"
#include "params/system_record.h"
#include "reports/report_request.h"
#include "reports/text_report_file.h"
#include "store/catalogue.h"
#include "store/table.h"

namespace qinglan {

namespace {

// Picks the run whose inputs are compared for the notice, so a heating report is not marked
// because of a cooling run.
CalculationKind calculationOf(ReportConditions conditions) {
    switch (conditions) {
    case ReportConditions::Cooling: return CalculationKind::Cooling;
    case ReportConditions::SpaceHeating: return CalculationKind::SpaceHeating;
    case ReportConditions::AcHeating: return CalculationKind::AcHeat;
    }
    return CalculationKind::Cooling;
}

std::string degrees(const Row& climate, const char* field) { return formatFixed(climate.real(field), 1) + "℃"; }

std::string conditionsText(const Row& climate, ReportConditions conditions) {
    switch (conditions) {
    case ReportConditions::Cooling:
        return "夏季空调室外计算干球温度 " + degrees(climate, "Txk") + "，湿球温度 " + degrees(climate, "Twx") +
               "，日平均温度 " + degrees(climate, "Txd");
    case ReportConditions::SpaceHeating:
        // The infiltration uses the prevailing direction's mean (Vdm), not the winter mean (Vd).
        return "冬季采暖室外计算温度 " + degrees(climate, "Tdn") + "，冬季室外平均风速 " +
               formatFixed(climate.real("Vd"), 1) + " m/s，冬季最多风向平均风速 " +
               formatFixed(climate.real("Vdm"), 1) + " m/s";
    case ReportConditions::AcHeating:
        return "冬季空调室外计算温度 " + degrees(climate, "Tdk") + "，最冷月平均相对湿度 " +
               formatFixed(climate.real("Tdm"), 0) + "%";
    }
    return "";
}

}  // namespace

std::string designConditionsOf(const ProjectContext& project, ReportConditions conditions) {
    const std::string city = SystemRecord::read(project.paths.sys).City;
    // The first row of the city, as the engines find it.
    for (const auto& row : Table(project.data(files::climate), schemas::wea()).rows())
        if (row.text("City") == city) return conditionsText(row, conditions);
    // Returned as text in place of the conditions, so an unknown city shows in the header and does
    // not stop the report.
    return "气象参数表中没有该城市";
}

ReportStamp currentStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Ten characters of date and the terminator fit; strftime gets the size as its limit.
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return {date, "青岚空调负荷计算 QTZ3.00"};
}

std::optional<std::string> staleMarkOf(const ProjectContext& project, CalculationKind kind) {
    // An empty list of changes means the results are current.
    if (inputsChangedSinceRun(project.paths, kind).empty()) return std::nullopt;
    return std::string(staleResultsMark);
}

std::vector<std::string> reportHeader(const ProjectContext& project, const std::string& title,
                                      ReportConditions conditions, const ReportStamp& stamp, size_t width) {
    const auto system = SystemRecord::read(project.paths.sys);
    const size_t titleWidth = displayWidth(title);
    // Widths are display columns, not bytes, since Chinese characters take several bytes each. A
    // title of 22 columns over 80 is indented by 29. The comparison also keeps the unsigned
    // subtraction from wrapping for a title wider than the table, which starts at the left edge.
    const size_t indent = titleWidth < width ? (width - titleWidth) / 2 : 0;
    std::vector<std::string> lines{
        std::string(indent, ' ') + title,
        std::string(indent, ' ') + std::string(titleWidth, '='),
        "工程文件：" + project.projectFile.string(),
        "建筑物名称：" + system.BuildingName,
        "城市：" + system.Province + " " + system.City,
        "设计条件：" + designConditionsOf(project, conditions),
        "安全系数：" + formatFixed(system.SafetyFactor, 2),
        "日期：" + stamp.date + "    程序：" + stamp.program,
    };
    if (auto mark = staleMarkOf(project, calculationOf(conditions))) lines.push_back("注意：" + *mark);
    lines.push_back("");
    return lines;
}

}  // namespace qinglan
