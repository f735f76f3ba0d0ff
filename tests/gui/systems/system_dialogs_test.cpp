// Form_system and Form_system_run: the systems of the sample office added,
// computed and drawn as a user would do it.
#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "cooling/cltd/place_choice.h"
#include "cooling/engine/cooling_run.h"
#include "project/interchange.h"
#include "gui/params/dialog_fixture.h"
#include "project/run_digest.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "systems/form_system.h"
#include "systems/form_system_run.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

// The sample office computed as the cooling dialog does, with `systems` (a
// JSON array) in place of its own two.
void computedSample(DialogFixture& f, const std::string& systems) {
    // Replaces the systems in the text of the sample before it is imported, so import, opening and
    // cooling run all see one consistent project. A QVERIFY that fails in here returns from this
    // helper only; the calling test goes on.
    std::ifstream in(std::string(QINGLAN_TEST_SOURCE_DIR) + "/samples/office.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    // Cuts at the last "systems" key and closes the outer object again. This holds only while that
    // key is the last one in the sample: whatever followed it would be dropped.
    doc = doc.substr(0, doc.rfind("\"systems\"")) + "\"systems\": " + systems + "}";
    auto& project = gui::AppContext::instance().project;
    RecordingReporter quiet;
    QVERIFY(importProject(project, project.projectFile, doc, quiet).ok());
    QVERIFY(openProject(project, project.projectFile, quiet).ok());
    // The shipped cooling-load temperatures, and 北京 of the design code's
    // station table: 33.5 °C dry and 26.4 °C wet bulb at 1000.2 hPa.
    const std::filesystem::path shipped = qgetenv("QINGLAN_SHIPPED_DIR").toStdString();
    // Without overwrite_existing, copy_file throws when the target is already there.
    for (const char* file : {files::wallTemperatures, files::placeCorrections})
        std::filesystem::copy_file(shipped / file, f.data / file, std::filesystem::copy_options::overwrite_existing);
    Table wea(f.data / files::climate, schemas::wea());
    Row row = wea.newRow();
    row.set("Province", std::string("北京")).set("City", std::string("北京")).set("Bw", 39.48).set("Dj", 116.28);
    row.set("Px", 1000.2).set("Txk", 33.5).set("Twx", 26.4).set("Txd", 29.6);
    wea.replaceAll({row});
    PlaceChoice place;
    // The test for an empty list guards the [0], as the errors may hold nothing to show.
    QVERIFY2(runCoolingCalculation(project, {}, place, quiet), quiet.errors().empty() ? "" : quiet.errors()[0].c_str());
}

// setText replaces the whole content, so an empty text clears the box. It emits textChanged but
// not textEdited.
void type(QWidget* form, const char* box, const QString& text) {
    DialogFixture::child<QLineEdit>(form, box)->setText(text);
}

}  // namespace

// Each slot builds its own DialogFixture and fills the project through computedSample, so the
// slots don't depend on each other's order although both go through the one AppContext.
class SystemDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Starts from no systems at all, then adds one, has a clashing one refused, adds the rest,
    // changes the first and deletes the second. The boxes carry over from step to step, so the
    // order of the steps matters.
    void systemsAreAddedChangedAndDeletedAndARoomServedOnce() {
        DialogFixture f;
        computedSample(f, "[]");
        auto* d = DialogFixture::form<gui::Form_system>("Form_system");
        QVERIFY(d);
        d->show();
        QCOMPARE(f.status, QStringLiteral(" 空调系统设置"));
        auto* list = DialogFixture::child<QListWidget>(d, "ListBox_systems");
        QCOMPARE(list->count(), 0);
        // Only the beginning is compared, because the label goes on with the rooms of the other
        // floors.
        QVERIFY(DialogFixture::child<QLabel>(d, "Label_unassigned")->text().startsWith(QStringLiteral("未属于任何系统的房间：1001、1002、1003、1004")));

        type(d, "Edit_name", QStringLiteral("办公室"));
        // Single numbers and ranges mixed: 1001 and 1003, then two rooms from each range, make the
        // 6 rooms of the list entry below.
        type(d, "Edit_rooms", "1001,1003,2001-2002,3001-3002");
        DialogFixture::child<QPushButton>(d, "Button_Add")->click();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("办公室（一次回风全空气系统，6间）"));
        QVERIFY(!DialogFixture::child<QLabel>(d, "Label_unassigned")->text().contains("1001"));

        type(d, "Edit_name", QStringLiteral("其余房间"));
        // With no rooms typed, the floor alone selects them. Floor 1 takes in 1001, which the
        // first system already owns.
        type(d, "Edit_rooms", "");
        type(d, "Edit_floors", "1");
        // Chosen before the refused Add and not touched again: the FanCoil read back further down
        // shows that the choice outlives the refusal.
        DialogFixture::child<QComboBox>(d, "ComboBox_type")->setCurrentIndex(1);
        f.acknowledging([&] { DialogFixture::child<QPushButton>(d, "Button_Add")->click(); });
        // Exactly one message is expected. Floor 1 also holds 1003, taken as well, but only the
        // first clash is named.
        QCOMPARE(f.messages, QStringList{QStringLiteral("房间1001已属于系统“办公室”，一个房间只能属于一个系统！")});
        QCOMPARE(list->count(), 1);

        type(d, "Edit_floors", "");
        // The 7 rooms left over; with the first system's 6 they use up the list, so the label must
        // read 无.
        type(d, "Edit_rooms", "1002,1004-1006,2003-2004,3003");
        DialogFixture::child<QComboBox>(d, "ComboBox_mode")->setCurrentIndex(1);
        DialogFixture::child<QPushButton>(d, "Button_Add")->click();
        QCOMPARE(list->count(), 2);
        QCOMPARE(DialogFixture::child<QLabel>(d, "Label_unassigned")->text(), QStringLiteral("未属于任何系统的房间：无"));

        // Selecting a row loads that system into the boxes, hence it comes before the humidity is
        // typed. The rooms return as they were entered, with ranges, not as an expanded list.
        list->setCurrentRow(0);
        QCOMPARE(DialogFixture::child<QLineEdit>(d, "Edit_rooms")->text(), QStringLiteral("1001,1003,2001-2002,3001-3002"));
        type(d, "Edit_leavingRH", "95");
        DialogFixture::child<QPushButton>(d, "Button_Edit")->click();
        // Read back from the project's file, so the checks cover what was saved and not just what
        // the list shows.
        auto systems = readAirSystems(f.paths().airSystems);
        QCOMPARE(systems.size(), size_t(2));
        QCOMPARE(systems[0].leavingRH, 95.0);
        QCOMPARE(systems[1].type, SystemType::FanCoil);
        QCOMPARE(systems[1].mode, SupplyMode::DewPoint);

        list->setCurrentRow(1);
        // Deleting asks first; the click has to run inside answering, which gives the 是.
        f.answering(QStringLiteral("是"), [&] { DialogFixture::child<QPushButton>(d, "Button_Delete")->click(); });
        QCOMPARE(readAirSystems(f.paths().airSystems).size(), size_t(1));
        DialogFixture::child<QPushButton>(d, "Button_Help")->click();
        QCOMPARE(f.help, 80);
        d->hide();
    }

    // Runs two systems of different type and mode, because the number of state points and chart
    // marks depends on the system, then changes the data to see the results refused.
    void theRunShowsEverySystemItsProcessAndChartAndStopsOnStaleResults() {
        DialogFixture f;
        computedSample(f, R"([{"SysName": "办公室", "SysType": 1, "Rooms": "1001,1003", "RoomList": "1001,1003",
                               "Mode": 1, "DeltaT": 8, "LeavingRH": 95, "MinACH": 5},
                              {"SysName": "其余房间", "SysType": 2, "Rooms": "1002", "RoomList": "1002", "Mode": 2,
                               "DeltaT": 8, "LeavingRH": 90, "MinACH": 5}])");
        auto* d = DialogFixture::form<gui::Form_system_run>("Form_system_run");
        QVERIFY(d);
        d->show();
        // No button has been pressed yet: showing the form is enough to compute.
        QVERIFY(d->results());
        auto* systems = DialogFixture::child<QComboBox>(d, "ComboBox_system");
        QCOMPARE(systems->count(), 2);
        auto* rooms = DialogFixture::child<QTableWidget>(d, "Grid_rooms");
        QCOMPARE(rooms->rowCount(), 2);
        QCOMPARE(rooms->item(0, 0)->text(), QStringLiteral("1001"));
        auto* states = DialogFixture::child<QTableWidget>(d, "Grid_states");
        QStringList points;
        for (int r = 0; r < states->rowCount(); ++r) points << states->item(r, 0)->text();
        // The order counts as well as the names; the chart further down must carry the same number
        // of marks, 5.
        QCOMPARE(points, (QStringList{"N", "W", "C", "L", "O"}));
        QCOMPARE(DialogFixture::child<QTableWidget>(d, "Grid_block")->rowCount(), 24);
        // The shown coil load is the one the core computed.
        const auto& office = d->results()->systems[0];
        auto* summary = DialogFixture::child<QTableWidget>(d, "Grid_summary");
        // Stays false when no row has the label, so a missing row fails just as a wrong figure
        // does.
        bool shown = false;
        for (int r = 0; r < summary->rowCount(); ++r)
            if (summary->item(r, 0)->text() == QStringLiteral("表冷器冷量"))
                shown = summary->item(r, 1)->text() == QString::number(office.coilLoad, 'f', 3);
        QVERIFY(shown);
        auto* chart = d->findChild<gui::PsychroChartWidget*>("PsychroChart");
        QCOMPARE(chart->chart().marks.size(), size_t(5));

        // Switching the system refills the same widgets, so the pointers fetched above stay in
        // use: one room now, and three marks instead of five.
        systems->setCurrentIndex(1);
        QCOMPARE(rooms->rowCount(), 1);
        QCOMPARE(chart->chart().marks.size(), size_t(3));  // N, W and L_x
        const QString png = QString::fromStdString((f.work / "chart.png").string());
        const QString svg = QString::fromStdString((f.work / "chart.svg").string());
        QVERIFY(d->savePng(png));
        QVERIFY(d->saveSvg(svg));
        // A file that is missing or can't be decoded gives a null QImage of size 0 x 0, so this
        // also checks that the PNG was written.
        QCOMPARE(QImage(png).size(), QSize(1200, 860));
        std::ifstream in(svg.toStdString());
        std::stringstream text;
        text << in.rdbuf();
        QVERIFY(text.str().find("L_x") != std::string::npos);
        // Runs only when the variable names a directory: it saves a picture for a person to look
        // at and checks nothing. Pending events are processed first so that the tab is laid out
        // before the grab.
        if (const QByteArray dir = qgetenv("QINGLAN_GRAB_DIR"); !dir.isEmpty()) {
            DialogFixture::child<QTabWidget>(d, "Tabs")->setCurrentIndex(3);
            systems->setCurrentIndex(0);
            QApplication::processEvents();
            d->grab().save(QString::fromUtf8(dir) + "/form_system_run_chart.png");
        }
        d->hide();

        // A change of the data after the run: the notice above the grids, and "计算" stops with it.
        Table table(f.paths().facec, schemas::AC_Face());
        auto rows = table.rows();
        rows.front().set("K1", 25.0);
        table.update(rows.front());
        // The form was hidden before the table changed; showing it again is what brings up the
        // notice.
        d->show();
        QCOMPARE(DialogFixture::child<QLabel>(d, "Label_note")->text(), QString::fromUtf8(staleResultsText));
        f.acknowledging([&] { DialogFixture::child<QPushButton>(d, "Button_Calculate")->click(); });
        QCOMPARE(f.messages, QStringList{QString::fromUtf8(staleResultsText)});
        // The first show had computed results; after the refused run none may be left.
        QVERIFY(!d->results());
        d->hide();
    }
};

// Makes the QApplication that widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(SystemDialogsTest)
#include "system_dialogs_test.moc"
