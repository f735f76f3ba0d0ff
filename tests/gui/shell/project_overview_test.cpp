// The main window's central area on a new project and on the computed
// sample: what is missing, each a link to its dialog, and the results'
// state and headline once nothing is.
#include <fstream>
#include <sstream>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/qinglan_dialog.h"
#include "cooling/engine/cooling_run.h"
#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "shell/main_window.h"
#include "shell/project_overview_panel.h"
#include "store/catalogue.h"
#include "store/data_dir.h"
#include "store/file_helpers.h"
#include "store/table.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

// Builds the exact anchor the overview must contain, so one match checks the label and the dialog
// it opens together: linkTo("Form_K_safe", "安全系数") is an anchor whose href is Form_K_safe around
// that label. The form name must be Latin-1, the label UTF-8.
QString linkTo(const char* form, const char* text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(form), QString::fromUtf8(text));
}

// A button that does not exist counts as not shown, so the negated check also passes without one.
// The cases never show the window, so isVisible() would be false throughout; isVisibleTo() asks
// whether the button would appear if the overview did.
bool calculationButtonsShown(gui::Form_Background& window) {
    auto* button = window.findChild<QPushButton*>(QStringLiteral("open:Form_calculation"));
    return button && button->isVisibleTo(window.overview());
}

}  // namespace

// Each case builds its DialogFixture before the main window and calls refresh() before it first
// reads the text. Later updates come either from another refresh() or, where the case is about
// that, from the window itself.
class ProjectOverviewTest : public QObject {
    Q_OBJECT
private slots:
    void aNewProjectListsWhatTheRunsStillNeedAsLinks() {
        DialogFixture f;
        gui::Form_Background window;
        window.overview()->refresh();
        const QString text = window.overview()->text()->text();
        // The first entry spells out std::pair so that the bare brace pairs after it can take its
        // type. A failing entry prints its label.
        for (auto [form, what] : {std::pair{"Form_Building", "建筑总面积"}, {"Form_Building", "标准层高"},
                                  {"Form_Building", "建筑层数"}, {"Form_Building", "城市"},
                                  {"Form_K_safe", "安全系数"}, {"Form_Input", "至少一个有房间数据和传热面的房间"},
                                  {"Form_defValue", "各传热面的输入默认值"}})
            QVERIFY2(text.contains(linkTo(form, what)), what);
        QVERIFY(text.contains(QStringLiteral("（空调热负荷、采暖热负荷）")));
        QVERIFY(text.contains(QStringLiteral("可选")));
        QVERIFY(text.contains(QStringLiteral("尚未计算")));
        // With inputs still missing, the button to the calculation must stay hidden.
        QVERIFY(!calculationButtonsShown(window));

        // A link opens its dialog; once the safety factor is set it is no longer listed.
        auto* safety = DialogFixture::form<gui::QinglanDialog>("Form_K_safe");
        // Queued before the link is activated, because the activation returns only after the
        // dialog has closed; the lambda runs in the event loop meanwhile.
        QTimer::singleShot(0, [&] {
            QVERIFY(safety->isVisible());
            // The whole record is read, one field changed and all of it written back, so the other
            // settings survive. The write comes before leave(), so the file already holds 1.1 when
            // the dialog closes.
            auto s = SystemRecord::read(f.paths().sys);
            s.SafetyFactor = 1.1;
            s.write(f.paths().sys);
            safety->leave();
        });
        emit window.overview()->text()->linkActivated(QStringLiteral("Form_K_safe"));
        // No refresh() is called here: coming back from the dialog must itself bring the text up
        // to date.
        QVERIFY(!window.overview()->text()->text().contains(linkTo("Form_K_safe", "安全系数")));
    }

    // Form_Input is shown directly, not through a link, so nothing waits for it to close. Saving a
    // room must move the count from 0 to 1 while the dialog is still up.
    void theOverviewFollowsADialogThatStaysOpen() {
        DialogFixture f;
        gui::Form_Background window;
        window.overview()->refresh();
        QVERIFY(window.overview()->text()->text().contains(QStringLiteral("房间：<b>0 个</b>")));
        auto* input = DialogFixture::form<gui::QinglanDialog>("Form_Input");
        input->show();
        auto* number = DialogFixture::child<QLineEdit>(input, "Edit_RoomNo");
        number->setText("1001");
        // Setting text alone does not leave the box; this plays the step that makes the dialog
        // take 1001 as its room before the other boxes are filled.
        DialogFixture::leave(number);
        for (auto [name, text] : {std::pair{"Edit_length", "6"}, {"Edit_width", "4"}, {"Edit_height", "3.3"},
                                  {"Edit_temperature", "26"}, {"Edit_humidity", "60"}})
            DialogFixture::child<QLineEdit>(input, name)->setText(QString::fromLatin1(text));
        DialogFixture::child<QPushButton>(input, "Button_SaveRoom")->click();
        // Shows that the new count cannot be owed to the dialog closing.
        QVERIFY(input->isVisible());
        // The update may arrive through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(window.overview()->text()->text().contains(QStringLiteral("房间：<b>1 个</b>")));
        input->hide();
    }

    void theComputedSampleShowsItsHeadlineAndTheCalculations() {
        DialogFixture f;
        auto& app = gui::AppContext::instance();
        // The shipped tables have to be in the project's data folder before the calculation below
        // runs.
        for (const char* file : {files::climate, files::wallTemperatures, files::placeCorrections, files::infiltration})
            CopyWholeFile(shippedDataDirectory() / file, app.project.data(file));
        std::ifstream in(std::string(QINGLAN_TEST_SOURCE_DIR) + "/samples/office.json");
        std::stringstream json;
        json << in.rdbuf();
        RecordingReporter quiet;
        QVERIFY(importProject(app.project, f.work / "sample.QTZ", json.str(), quiet).ok());
        // Importing writes the project file; opening it makes it the current project that the run
        // and the overview work on.
        QVERIFY(openProject(app.project, f.work / "sample.QTZ", quiet).ok());
        PlaceChoice place;
        QVERIFY(runCoolingCalculation(app.project, {}, place, quiet));

        gui::Form_Background window;
        window.overview()->refresh();
        QString text = window.overview()->text()->text();
        QVERIFY2(!text.contains(QStringLiteral("下一步")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("计算于 ")));
        QVERIFY(text.contains(QStringLiteral("逐时负荷之和的最大值")));
        QVERIFY(text.contains(QStringLiteral("房间：<b>13 个</b>")));
        QVERIFY(calculationButtonsShown(window));

        // A surface changed after the run: the results are older than the data.
        Table surfaces(f.paths().facec, schemas::AC_Face());
        // The last surface is made 1 wider directly in the table, past every dialog, so the window
        // is told through refresh(). The size of the change does not matter, only that it follows
        // the run.
        auto row = surfaces.rows().back();
        row.set("Width", row.real("Width") + 1);
        surfaces.update(row);
        window.overview()->refresh();
        QVERIFY(window.overview()->text()->text().contains(QStringLiteral("计算结果早于最近的数据修改，请重新计算")));

        // Another project calculated since: the shared results are no longer this project's.
        QVERIFY(importProject(app.project, f.work / "other.QTZ", json.str(), quiet).ok());
        QVERIFY(openProject(app.project, f.work / "other.QTZ", quiet).ok());
        QVERIFY(runCoolingCalculation(app.project, {}, place, quiet));
        // Both projects come from the same JSON, so only their identity differs. The order
        // matters: other.QTZ is calculated last, then sample.QTZ is reopened and must disown those
        // results.
        QVERIFY(openProject(app.project, f.work / "sample.QTZ", quiet).ok());
        window.overview()->refresh();
        text = window.overview()->text()->text();
        QVERIFY2(text.contains(QStringLiteral("此后计算了其他工程：冷负荷计算结果不属于本工程，请重新计算！")), qPrintable(text));
    }
};

QTEST_MAIN(ProjectOverviewTest)
#include "project_overview_test.moc"
