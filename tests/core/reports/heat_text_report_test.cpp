/*
 * Stores known climate and heat-load rows, has the text report written to a temporary file and
 * compares the file as a whole. The expected text is built line by line, so a change in column
 * width, rounding, row order or paging shows. A second test asks for the kind of load that has no
 * stored results and expects an error and no file.
 */
#include "reports/heat_text_report.h"

#include "report_fixture.h"

namespace qinglan::testing {

namespace {

// Room 2001 is stored before 1001, so the report has to sort the rooms itself.
struct HeatTextReport : ReportProject {
    HeatTextReport() {
        append(data.path() / files::climate, schemas::wea(),
               {{{"Province", "北京"}, {"City", "北京"}, {"Tdn", -9.0}, {"Vd", 2.6}, {"Vdm", 4.7}}});
        append(context.paths.h, schemas::Loading_H(),
               {{{"RoomNo", int64_t{2001}}, {"RoomName", "会议室"}, {"Room_T", 16.0}, {"RoomArea", 30.0},
                 {"Totel", 900.0}, {"LoadPerM", 30.0}},
                {{"RoomNo", int64_t{1001}}, {"RoomName", "办公室"}, {"Room_T", 18.0}, {"RoomArea", 20.0},
                 {"Totel", 1500.6}, {"LoadPerM", 75.03}}});
    }
};

// Columns of 8, 20, 8, 8, 8 and 8 display columns two blanks apart, 70 in all;
// the title of 24 columns indented by (70 - 24) / 2.
TEST_F(HeatTextReport, BriefModeWithTotalsAndTheHeaderRepeatedOnTheNextPage) {
    ReportRequest request;
    request.file = (work / "heat.txt").string();
    // "13" is the number of lines on a page: nine heading lines, three header lines and one room
    // fill the first, so room 2001 follows the form feed.
    ASSERT_TRUE(writeHeatTextReport(context, HeatRunKind::SpaceHeating, request, {false, "13"}, report,
                                    {"2000-01-02", "青岚空调负荷计算 QTZ3.00"}));
    const std::string indent(23, ' ');
    const std::string titles = "房间编号  房间名称                  室温  房间面积      总计    热指标";
    // The first two columns and their gaps take 32 places, and (℃), four wide, ends the next
    // column at 40: hence 36 blanks.
    const std::string units = std::string(36, ' ') + "(℃)      (m2)       (W)    (W/m2)";
    const std::string rule(70, '-');
    EXPECT_EQ(bytesOf(work / "heat.txt"),
              asWritten({
                  indent + "各房间采暖热负荷计算结果",
                  indent + std::string(24, '='),
                  "工程文件：" + (work / "office.QTZ").string(),
                  "建筑物名称：办公楼",
                  "城市：北京 北京",
                  "设计条件：冬季采暖室外计算温度 -9.0℃，冬季室外平均风速 2.6 m/s，冬季最多风向平均风速 4.7 m/s",
                  "安全系数：1.10",
                  "日期：2000-01-02    程序：青岚空调负荷计算 QTZ3.00",
                  "",
                  titles,
                  units,
                  rule,
                  "    1001  办公室                    18.0      20.0   1500.60     75.03",
                  "\f" + titles,
                  units,
                  rule,
                  "    2001  会议室                    16.0      30.0    900.00     30.00",
                  rule,
                  "          合计                                50.0   2400.60     48.01",
              }));
}

// The fixture holds space-heating rows, and these must not be taken for air-conditioning results.
TEST_F(HeatTextReport, NothingToReportBeforeARun) {
    ReportRequest request;
    request.file = (work / "ac.txt").string();
    EXPECT_FALSE(writeHeatTextReport(context, HeatRunKind::AcHeating, request, {}, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"没有空调热负荷计算结果，请先进行空调热负荷计算！"});
    EXPECT_FALSE(std::filesystem::exists(work / "ac.txt"));
}

}  // namespace

}  // namespace qinglan::testing
