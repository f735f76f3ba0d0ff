// The book's pages as laid out: every text inside its cell and on the page,
// no two texts over each other — what the drawn page shows, which the PDF's
// text layer cannot (it holds every digit even where the drawing cut one off).
#include <fstream>
#include <sstream>

#include <QtTest>

#include "base/recording_reporter.h"
#include "book/book_layout.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "reports/book/calculation_book_content.h"
#include "store/data_dir.h"
#include "support/temp_dir.h"

namespace doc = qinglan::book;

namespace {

// Absorbs floating-point rounding, so a text exactly as wide as its cell passes.
constexpr double slack = 1e-6;  // mm

// Describes the first fault found, with pages counted from 1, or returns an empty string when
// there is none; the tests compare with QString() so that a failure prints the description.
QString misplaced(const std::vector<book::BookPage>& pages) {
    // Texts may reach 8 below bookPageHeight and still count as on the page.
    const QRectF page(0, 0, book::bookPageWidth, book::bookPageHeight + 8);
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto& texts = pages[p].texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& t = texts[i];
            // Only the horizontal extent is held against the cell; a text that is too tall shows
            // up only by leaving the page or meeting another text.
            if (t.extent.left() < t.cell.left() - slack || t.extent.right() > t.cell.right() + slack ||
                t.extent.width() > t.cell.width() + slack)
                return QStringLiteral("page %1: \"%2\" wider than its cell").arg(p + 1).arg(t.text);
            if (!page.adjusted(-slack, -slack, slack, slack).contains(t.extent))
                return QStringLiteral("page %1: \"%2\" off the page").arg(p + 1).arg(t.text);
            // Starting at i + 1 compares each pair once and never a text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = t.extent.intersected(texts[j].extent);
                // The overlap must exceed the slack in both directions, so neighbours that merely
                // share an edge pass.
                if (overlap.width() > slack && overlap.height() > slack && !t.text.isEmpty() && !texts[j].text.isEmpty())
                    return QStringLiteral("page %1: \"%2\" over \"%3\"").arg(p + 1).arg(t.text, texts[j].text);
            }
        }
    }
    return {};
}

// Forty equal rows and a bold total, eight cells each to match the columns. The totals are true
// sums, 40 × 1234567.89 = 49382715.60, so the last row holds the widest numbers.
doc::Table wideNumbers() {
    doc::Table t;
    t.columns = {{"房间编号", "", 1}, {"房间名称", "", 2, doc::Align::Left}};
    for (const char* title : {"最大负荷(新)", "单位负荷(新)", "外墙", "外窗传热", "新风负荷", "总计"})
        t.columns.push_back({title, "W", 1});
    for (int r = 0; r < 40; ++r) {
        t.rows.push_back({std::to_string(1001 + r), "会议室及其前室", "15140.12", "62642.98", "17337.94", "123456.78",
                          "999999.99", "1234567.89"});
        // bold runs parallel to rows: one flag is pushed for each row.
        t.bold.push_back(false);
    }
    t.rows.push_back({"", "合计", "605604.80", "2505719.20", "693517.60", "4938271.20", "39999999.60", "49382715.60"});
    t.bold.push_back(true);
    return t;
}

}  // namespace

// Both tests expect misplaced() to find nothing, first on hand-made extremes, then on a book
// computed from a sample project.
class BookLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void wideNumbersAndLongHeadersFitTheirCells() {
        doc::Document document;
        document.blocks.push_back(doc::Heading{"各房间空调热负荷计算结果", 1});
        document.blocks.push_back(wideNumbers());
        doc::Table narrow;  // eight numbers of ten digits in half the page
        // The eleven-character caption is longer than the ten-character number below it, so header
        // and cells are both tight.
        for (int c = 0; c < 8; ++c) narrow.columns.push_back({"逐时冷负荷之和的最大值", "kW", 0.5});
        narrow.rows.push_back(std::vector<std::string>(8, "1234567.89"));
        narrow.bold.push_back(true);
        document.blocks.push_back(narrow);
        const auto pages = book::layOutBook(document);
        QCOMPARE(misplaced(pages), QString());
        // misplaced() would also pass pages without texts, or a number split into pieces that each
        // fit; finding "15140.12" as one text rules out both for that value.
        bool seen = false;
        for (const auto& page : pages)
            for (const auto& t : page.texts) seen = seen || t.text == QStringLiteral("15140.12");
        QVERIFY2(seen, "each number drawn whole, as one text");
    }

    void theSampleBookHasNoTextCutOrOverprinted() {
        qinglan::testing::TempDir data, work;
        qinglan::installDataDirectory(QINGLAN_TEST_SHIPPED_DIR, data.path());
        qinglan::ProjectContext project;
        project.dataDir = data.path();
        qinglan::RecordingReporter report;
        std::ifstream in(std::filesystem::path(QINGLAN_TEST_SOURCE_DIR) / "samples" / "office.json");
        std::stringstream sample;
        sample << in.rdbuf();
        // The order matters: the import is given the path that is then opened, and the cooling and
        // both heating runs come before the report is assembled. A failed QVERIFY returns at once,
        // so no later step runs after a failure.
        QVERIFY(qinglan::importProject(project, work / "office.QTZ", sample.str(), report).ok());
        QVERIFY(qinglan::openProject(project, work / "office.QTZ", report).ok());
        qinglan::PlaceChoice place;
        QVERIFY(qinglan::runCoolingCalculation(project, qinglan::CoolingRunOptions{}, place, report));
        QVERIFY(qinglan::runHeatLoad(project, qinglan::HeatRunKind::SpaceHeating, qinglan::HeatRunOptions{}, report));
        QVERIFY(qinglan::runHeatLoad(project, qinglan::HeatRunKind::AcHeating, qinglan::HeatRunOptions{}, report));
        qinglan::ReportRequest request;
        request.file = (work / "book.pdf").string();
        doc::Document assembled;
        // The callback keeps the assembled document for the layout check instead of writing
        // request.file itself.
        QVERIFY(qinglan::runBreakdownReport(project, request, report, [&](const qinglan::BreakdownSelection& s) {
                    assembled = qinglan::assembleCalculationBook(project, s, {"2026-12-21", "青岚空调负荷计算"});
                    return qinglan::Result::done();
                }).has_value());
        const auto pages = book::layOutBook(assembled);
        // Guards against a nearly empty book, in which misplaced() would have little to check.
        QVERIFY(pages.size() > 5);
        QCOMPARE(misplaced(pages), QString());
    }
};

QTEST_MAIN(BookLayoutTest)
#include "book_layout_test.moc"
