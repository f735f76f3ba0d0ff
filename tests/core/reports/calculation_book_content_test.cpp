// The book's content on the sample office: every section in order, the design
// conditions under their right names, every room's inputs, hours and items.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/overloaded.h"
#include "base/recording_reporter.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "reports/book/calculation_book_content.h"
#include "store/data_dir.h"
#include "store/schema.h"
#include "store/table.h"
#include "surfaces/surface_rows.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A project made from the sample office in its own temporary data directory, already calculated,
// so a test can edit the project's tables without touching another test's results. The two
// directories are declared first and so are removed last, after the project and the reporter are
// gone.
struct ComputedSample {
    TempDir data, work;
    ProjectContext project;
    RecordingReporter report;

    // The steps depend on each other: the data directory must be installed before the import, and
    // the project opened before a run. GoogleTest's ASSERT macros cannot be used in a constructor,
    // so a failed step is recorded and the later ones still run.
    explicit ComputedSample(bool heat) {
        installDataDirectory(QINGLAN_TEST_SHIPPED_DIR, data.path());
        project.dataDir = data.path();
        std::ifstream in(fs::path(QINGLAN_TEST_SOURCE_DIR) / "samples" / "office.json");
        std::stringstream sample;
        sample << in.rdbuf();
        EXPECT_TRUE(importProject(project, work / "office.QTZ", sample.str(), report).ok());
        EXPECT_TRUE(openProject(project, work / "office.QTZ", report).ok());
        PlaceChoice place;
        EXPECT_TRUE(runCoolingCalculation(project, CoolingRunOptions{}, place, report));
        // Only the space heating run is ever made, never the air-conditioning heat run; the first
        // test counts on the book saying so.
        if (heat) EXPECT_TRUE(runHeatLoad(project, HeatRunKind::SpaceHeating, HeatRunOptions{}, report));
    }

    // Captures the document inside the report's callback, which writes nothing itself. If the
    // report stops before the callback, the caller gets an empty document and a recorded failure.
    // The request keeps its default treatment of stale results.
    book::Document book() {
        ReportRequest request;
        request.file = (work / "book.pdf").string();
        book::Document doc;
        EXPECT_TRUE(runBreakdownReport(project, request, report, [&](const BreakdownSelection& selection) {
            doc = assembleCalculationBook(project, selection, {"2026-12-21", "青岚空调负荷计算 QTZ3.00"});
            return Result::done();
        }).has_value()) << (report.errors().empty() ? "" : report.errors().front());
        return doc;
    }
};

// Level 0 is the book's title, level 1 its sections and level 2 its rooms; the texts keep the
// order of the document.
std::vector<std::string> headings(const book::Document& doc, int level) {
    std::vector<std::string> texts;
    for (const auto& block : doc.blocks)
        if (const auto* h = std::get_if<book::Heading>(&block); h && h->level == level) texts.push_back(h->text);
    return texts;
}

// The block after the heading of `room`'s section, `skip` blocks further.
template <class T>
const T* blockAfter(const book::Document& doc, const std::string& heading, size_t skip) {
    // The first heading of any level that starts with the given text decides. The result is null
    // when no heading matches, when the document ends too soon, or when the block there is not a
    // T, so a non-null result proves both place and kind. It points into `doc`, which must outlive
    // it.
    for (size_t i = 0; i < doc.blocks.size(); ++i)
        if (const auto* h = std::get_if<book::Heading>(&doc.blocks[i]); h && h->text.rfind(heading, 0) == 0)
            return i + 1 + skip < doc.blocks.size() ? std::get_if<T>(&doc.blocks[i + 1 + skip]) : nullptr;
    return nullptr;
}

// Looks for the text inside paragraphs and table cells only; words that stand in a heading or a
// chart are not found.
bool holds(const book::Document& doc, const std::string& text) {
    for (const auto& block : doc.blocks) {
        if (const auto* p = std::get_if<book::Paragraph>(&block); p && p->text.find(text) != std::string::npos)
            return true;
        if (const auto* t = std::get_if<book::Table>(&block))
            for (const auto& row : t->rows)
                for (const auto& cell : row)
                    if (cell.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(CalculationBookContent, EverySectionInOrderWithTheDesignConditionsNamedApart) {
    ComputedSample sample(true);
    const auto doc = sample.book();
    EXPECT_EQ(headings(doc, 0), std::vector<std::string>{"空调负荷计算书"});
    // The whole list is compared, so an added, missing or moved section fails as well as a renamed
    // one.
    EXPECT_EQ(headings(doc, 1), (std::vector<std::string>{"一、设计依据", "二、计算方法", "三、建筑物冷负荷汇总",
                                                          "四、各房间的输入与计算结果", "五、空调系统",
                                                          "六、本次计算未包括的内容"}));
    // The sample's two systems, each with its coil and its chart.
    EXPECT_TRUE(blockAfter<book::Table>(doc, "系统“办公室”（一次回风全空气系统）", 0));
    EXPECT_TRUE(blockAfter<book::Table>(doc, "系统“其余房间”（风机盘管加新风）", 0));
    EXPECT_TRUE(holds(doc, "表冷器冷量"));
    size_t charts = 0;
    for (const auto& block : doc.blocks) charts += std::holds_alternative<book::Psychrometric>(block);
    EXPECT_EQ(charts, 2u);
    // 北京 in the shipped climate table (GB 50736-2012 appendix A): winter mean 2.6 m/s, prevailing direction 4.7 m/s.
    const auto* conditions = blockAfter<book::Table>(doc, "室外设计条件", 0);
    ASSERT_TRUE(conditions);
    // An absent row gives a word no condition can equal, so the failure message tells a missing
    // name from a wrong value.
    auto valueOf = [&](const std::string& name) {
        for (const auto& row : conditions->rows)
            if (row[0] == name) return row[1];
        return std::string("missing");
    };
    // The two winter wind speeds differ, 2.6 against 4.7, so values exchanged between the two
    // names fail here.
    EXPECT_EQ(valueOf("冬季室外平均风速"), "2.6");
    EXPECT_EQ(valueOf("冬季最多风向的平均风速（冷风渗透采用）"), "4.7");
    EXPECT_EQ(valueOf("冬季采暖室外计算温度"), "-7.6");
    EXPECT_TRUE(holds(doc, "ρw = 1.25 kg/m³")) << "the infiltration formula with its fixed density";
    EXPECT_TRUE(holds(doc, "取 1.0")) << "the default orientation factor n";
    EXPECT_TRUE(holds(doc, "采暖热负荷：各房间的“地面”均为 0")) << "ground not ticked in this run";
    EXPECT_TRUE(holds(doc, "未进行空调热负荷计算")) << "the AC heat run was not made";
}

TEST(CalculationBookContent, EachRoomListsItsSurfacesItsHoursWithThePeakMarkedAndItsBreakdown) {
    ComputedSample sample(false);
    const auto doc = sample.book();
    // The project's own surface table gives the expected rooms and line counts, independently of
    // the book.
    const auto rows = readSurfaceRows(sample.project.paths.facec);
    const auto rooms = headings(doc, 2);
    size_t checked = 0;
    for (const auto& row : rows) {
        if (row.FaceNo != face::RoomRow) continue;
        // The two blanks after the number end it: the heading is matched as a prefix, and without
        // them room 100 would also match room 1001.
        const std::string heading = "房间 " + std::to_string(row.RoomNo) + "  ";
        // Blocks are counted from the room's heading: the inputs table is the second block after
        // it and the hourly table the fourth, hence skips of 1 and 3.
        const auto* inputs = blockAfter<book::Table>(doc, heading, 1);
        ASSERT_TRUE(inputs) << heading;
        size_t surfaces = 0;
        for (const auto& r : rows) surfaces += r.RoomNo == row.RoomNo && r.FaceNo != face::RoomRow;
        EXPECT_EQ(inputs->rows.size(), surfaces) << "one line per surface row of room " << row.RoomNo;

        const auto* hours = blockAfter<book::Table>(doc, heading, 3);
        ASSERT_TRUE(hours) << heading;
        ASSERT_EQ(hours->rows.size(), 24u);
        EXPECT_EQ(std::count(hours->bold.begin(), hours->bold.end(), true), 1) << "the peak hour alone in bold";
        // The index starts at 0 and hours at 1, so a peak in row 14 is looked up below as 15 时.
        const auto peak = std::find(hours->bold.begin(), hours->bold.end(), true) - hours->bold.begin();
        double largest = 0;
        for (const auto& h : hours->rows) largest = std::max(largest, std::stod(h[1]));
        // Both sides are parsed from the same printed cells, so exact equality is sound, and hours
        // that tie as printed also pass.
        EXPECT_EQ(std::stod(hours->rows[size_t(peak)][1]), largest) << "the marked hour is the largest";

        const auto* breakdown = blockAfter<book::Table>(doc, "最大冷负荷的构成（" + std::to_string(peak + 1) + " 时）", 0);
        ASSERT_TRUE(breakdown);
        ++checked;
    }
    // Keeps the test from passing on an empty loop: at least three rooms must have been checked.
    EXPECT_GT(checked, 2u);
}

// The book holds the heat results too: heating parameters edited after the heat
// run, with the cooling inputs unchanged, stop the book as they stop the heat
// reports, or mark its title page when the user accepts them.
TEST(CalculationBookContent, HeatResultsOlderThanTheDataStopOrMarkTheBook) {
    // The heat run is needed here, since the edit below makes only its results stale.
    ComputedSample sample(true);
    EXPECT_FALSE(holds(sample.book(), "计算结果早于最近的数据修改"));
    Table heating(sample.project.paths.add, schemas::AddDate());
    auto rows = heating.rows();
    ASSERT_FALSE(rows.empty());
    // Adding to the stored value makes sure that the data really change.
    heating.update(rows.front().set("Dir_E", rows.front().real("Dir_E") + 5));

    ReportRequest request;
    request.file = (sample.work / "book.pdf").string();
    request.stale = StaleResults::Refuse;
    RecordingReporter refused;
    auto write = [&](const BreakdownSelection&) { return Result::done(); };
    // Passing bookRuns brings the heat run into the check; the same request without it succeeds
    // below.
    EXPECT_FALSE(runBreakdownReport(sample.project, request, refused, write, [] { return true; }, bookRuns));
    ASSERT_EQ(refused.errors().size(), 1u);
    EXPECT_NE(refused.errors().front().find("采暖计算参数"), std::string::npos) << refused.errors().front();
    EXPECT_TRUE(runBreakdownReport(sample.project, request, refused, write).has_value())
        << "a breakdown report holds the cooling results alone";

    // With the default request the book is still assembled, and carries the warning instead.
    EXPECT_TRUE(holds(sample.book(), "注意：计算结果早于最近的数据修改"));
}
