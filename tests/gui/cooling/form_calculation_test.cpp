// The cooling calculation dialog and the hourly chart on a small project.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>

#include "cooling/form_analyse.h"
#include "cooling/form_calculation.h"
#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "store/catalogue.h"
#include "store/data_dir.h"
#include "store/file_helpers.h"
#include "store/table.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

// 北京 with the shipped climate table and cooling-load temperature files; two rooms.
struct CoolingProject : DialogFixture {
    // Gives the project what a cooling run needs: three shipped tables copied into the data
    // folder, a system record naming the city, and five face rows for each room. The city must be
    // one the copied tables know, so a change of city needs a look at those tables too.
    CoolingProject() {
        const auto& data = gui::AppContext::instance().project;
        for (const char* f : {files::climate, files::wallTemperatures, files::placeCorrections})
            CopyWholeFile(shippedDataDirectory() / f, data.data(f));
        auto s = SystemRecord::read(paths().sys);
        s.City = "北京", s.BuildingName = "办公楼", s.TotalArea = 200, s.FloorHeight = 3.3, s.SafetyFactor = 1.1;
        s.write(paths().sys);
        Table faces(paths().facec, schemas::AC_Face());
        // Starts a row with the two numbers that identify it; the callers chain on the columns
        // that its kind uses. The same column carries different quantities by kind: Width is 4.0
        // for the wall but 240.0 for the lamps.
        auto face = [&](int64_t room, int64_t kind) { return faces.newRow().set("RoomNo", room).set("FaceNo", kind); };
        for (int64_t room : {1001, 2001}) {
            // Kind 0 is the room itself. Its Width × K, 4.0 × 6.0, gives the 24.0 expected in the
            // grid, and the two rooms together give the 48 of the summary.
            faces.append(face(room, 0).set("RoomName", std::string(room == 1001 ? "办公室" : "会议室"))
                             .set("Width", 4.0).set("K", 6.0).set("Height", 3.3).set("K1", 26.0).set("K2", 60.0)
                             .set("K3", 30.0).set("K4", 0.0));
            faces.append(face(room, 1).set("Direction", std::string("西")).set("Width", 4.0).set("Height", 3.3)
                             .set("K", 1.2).set("Type1", std::string("Ⅲ")).set("K4", 0.0));
            faces.append(face(room, 2).set("Direction", std::string("西")).set("Width", 1.8).set("Height", 1.5)
                             .set("K", 5.0).set("K1", 1.0).set("Type1", std::string("单层塑钢窗"))
                             .set("Type2", std::string("浅蓝布帘")).set("Type3", std::string("无外遮阳")));
            faces.append(face(room, 6).set("Direction", std::string("极轻劳动")).set("Width", 4.0)
                             .set("Height", 8.0).set("K", 18.0).set("K1", 1.0));
            faces.append(face(room, 7).set("Direction", std::string("暗装荧光灯")).set("Width", 240.0)
                             .set("Height", 8.0).set("K", 18.0));
        }
    }

    // Saves a picture of the dialog when QINGLAN_GRAB_DIR names a folder.
    static void grab(QWidget* w, const char* name) {
        QByteArray dir = qgetenv("QINGLAN_GRAB_DIR");
        // An unset variable and an empty one both read as empty, so an ordinary run saves nothing.
        if (dir.isEmpty()) return;
        // Lets the event loop run for a moment so that pending layout and painting are done before
        // the picture is taken.
        QTest::qWait(100);
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
};

}  // namespace

// Each private slot is one test, run in the order declared. Both build their own project, so the
// second can expect a project not yet calculated although the first has made runs.
class FormCalculationTest : public QObject {
    Q_OBJECT
private slots:
    void runFillsTheGridTheSummaryAndEnablesTheOutputs() {
        CoolingProject p;
        int reached = 0;
        // Adds one for a cooling run and nothing for other states, so the counts below are not
        // disturbed by other reports.
        gui::AppContext::instance().onReached = [&](gui::RunState s) { reached += s == gui::RunState::CoolingRun; };
        auto* form = p.form<gui::Form_calculation>("Form_calculation");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("空调冷负荷计算"));
        form->show();
        QCOMPARE(p.status, QStringLiteral(" 各房间空调冷负荷计算"));
        QVERIFY(!p.child<QCheckBox>(form, "CheckBox_fresh")->isChecked());
        QVERIFY(p.child<QPushButton>(form, "Button_Output")->isEnabled());
        p.child<QPushButton>(form, "Button_Help")->click();
        QCOMPARE(p.help, 28);

        p.child<QPushButton>(form, "Button_Calculate")->click();
        // One report and no message together mean that the run went through without a complaint
        // about the data.
        QCOMPARE(reached, 1);
        QVERIFY(p.messages.isEmpty());
        auto* model = form->grid()->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 15);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("房间编号"));
        QCOMPARE(model->headerData(13, Qt::Horizontal).toString(), QStringLiteral("最大负荷(新)"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1001"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("办公室"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("24.0"));
        QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // Pins the form of the maximum load, two decimals, and not its value, so a change in the
        // calculation method does not break this test.
        QVERIFY(model->index(0, 12).data().toString().contains(QRegularExpression("^\\d+\\.\\d\\d$")));
        QCOMPARE(p.child<QLabel>(form, "Label_name")->text(), QStringLiteral("办公楼"));
        QCOMPARE(p.child<QLabel>(form, "Label_totalArea")->text(), QStringLiteral("200"));
        // Summed from the rooms, 2 × 24; the 200 above it is the TotalArea of the system record
        // and is independent of them.
        QCOMPARE(p.child<QLabel>(form, "Label_acArea")->text(), QStringLiteral("48"));
        QVERIFY(p.child<QLabel>(form, "Label_hourlyMax")->text().contains(QRegularExpression("^\\d+\\.\\d\\d$")));
        p.child<QToolButton>(form, "Nav_last")->click();
        QCOMPARE(form->grid()->currentIndex().row(), 1);
        p.child<QToolButton>(form, "Nav_first")->click();
        QCOMPARE(form->grid()->currentIndex().row(), 0);
        p.grab(form, "form_calculation");

        // A failed check still enables the outputs and leaves the grid as it was.
        auto s = SystemRecord::read(p.paths().sys);
        // Zero is the value the run's check refuses. It has to be written to the file, because the
        // form reads the record again at the next run.
        s.SafetyFactor = 0;
        s.write(p.paths().sys);
        p.acknowledging([&] { p.child<QPushButton>(form, "Button_Calculate")->click(); });
        // The state is reported for the refused run as well, so onReached tells that a run was
        // tried, not that it gave results.
        QCOMPARE(reached, 2);
        QCOMPARE(p.messages, QStringList{QStringLiteral("请输入安全系数！")});
        QCOMPARE(model->rowCount(), 2);

        p.child<QPushButton>(form, "Button_Quit")->click();
        QCOMPARE(p.status, QStringLiteral(" 青岚空调负荷计算"));

        // The chart of the run's rooms, kept for the next opening; the safety factor
        // written since makes them older than the data, which the chart asks about.
        auto* chart = p.form<gui::Form_analyse>("Form_analyse");
        QVERIFY(chart);
        // The question comes up inside show(), so the answer has to be arranged around that call.
        p.answering(QStringLiteral("是"), [&] { chart->show(); });
        QCOMPARE(p.messages.last(), QStringLiteral("计算结果早于最近的数据修改，是否仍然输出？"));
        QCOMPARE(p.status, QStringLiteral(" 逐时冷负荷柱状图"));
        // The range boxes follow the radio buttons: the room box is off at opening, and choosing
        // the floors turns the floor box on.
        QVERIFY(!p.child<QLineEdit>(chart, "Edit_roomFrom")->isEnabled());
        p.child<QRadioButton>(chart, "RadioButton_layer")->click();
        QVERIFY(p.child<QLineEdit>(chart, "Edit_layerFrom")->isEnabled());
        // Only the lower end of the range is typed, which is not enough: Display answers with a
        // message instead of drawing.
        p.child<QLineEdit>(chart, "Edit_layerFrom")->setText("2");
        p.acknowledging([&] { p.child<QPushButton>(chart, "Button_Display")->click(); });
        QCOMPARE(p.messages.last(), QStringLiteral("请输入楼层范围！"));
        p.child<QRadioButton>(chart, "RadioButton_all")->click();
        p.child<QPushButton>(chart, "Button_Display")->click();
        // Looks the bars up anew at each call, since a pointer kept from an earlier drawing may
        // not outlive the next one. With no series it gives null, so the QVERIFY below fails
        // cleanly instead of the test crashing on series[0].
        auto bars = [&] {
            auto series = chart->chart()->series();
            return series.isEmpty() ? nullptr : static_cast<QBarSeries*>(series[0])->barSets().value(0);
        };
        QVERIFY(bars());
        // One bar for each hour of the day; index 15 below is therefore the sixteenth bar.
        QCOMPARE(bars()->count(), 24);
        const double afternoon = bars()->at(15);
        QVERIFY(afternoon > 0);
        QCOMPARE(chart->chart()->title(), QStringLiteral("逐时冷负荷（全部）"));
        QVERIFY(!chart->chart()->legend()->isVisible());
        p.grab(chart, "form_analyse");
        p.child<QPushButton>(chart, "Button_Quit")->click();

        p.answering(QStringLiteral("是"), [&] { chart->show(); });  // asked again at the next opening
        QCOMPARE(p.messages.last(), QStringLiteral("计算结果早于最近的数据修改，是否仍然输出？"));
        QCOMPARE(bars()->count(), 24);
        // Exact equality is meant: the reopened chart draws the same stored run, so not even a
        // rounding difference is expected.
        QCOMPARE(bars()->at(15), afternoon);
        chart->hide();
    }

    // Takes the stored results through four states: none yet, newer than the data, older than the
    // data, and not matching the project's rooms. Label_note tells them apart, and each step
    // relies on the files left by the step before, so the order matters.
    void anEarlierRunShowsAtOnceMarkedWhenOlderThanTheData() {
        CoolingProject p;
        auto* form = p.form<gui::Form_calculation>("Form_calculation");
        auto* note = p.child<QLabel>(form, "Label_note");
        const std::pair<const char*, QString> navigator[] = {{"Nav_first", "第一条"},
                                                             {"Nav_prior", "上一条"},
                                                             {"Nav_next", "下一条"},
                                                             {"Nav_last", "最后一条"}};
        for (const auto& [name, hint] : navigator) {
            QCOMPARE(p.child<QToolButton>(form, name)->toolTip(), hint);
            QVERIFY(!p.child<QToolButton>(form, name)->icon().isNull());
        }
        form->show();
        QCOMPARE(note->text(), QStringLiteral("本工程尚未计算"));
        QCOMPARE(form->grid()->model()->rowCount(), 0);
        // Without results the summary stays blank, even the building name that the system record
        // already holds.
        QCOMPARE(p.child<QLabel>(form, "Label_name")->text(), QString());

        p.child<QPushButton>(form, "Button_Calculate")->click();
        QCOMPARE(note->text(), QString());
        const QString hourlyMax = p.child<QLabel>(form, "Label_hourlyMax")->text();
        form->hide();
        // Emptied by hand so that the comparison after the next show() proves that the form filled
        // the label again, and did not merely keep the old text.
        p.child<QLabel>(form, "Label_hourlyMax")->clear();

        form->show();  // the results and their summary at once, without a run
        QCOMPARE(form->grid()->model()->rowCount(), 2);
        QCOMPARE(p.child<QLabel>(form, "Label_name")->text(), QStringLiteral("办公楼"));
        QCOMPARE(p.child<QLabel>(form, "Label_acArea")->text(), QStringLiteral("48"));
        QCOMPARE(p.child<QLabel>(form, "Label_hourlyMax")->text(), hourlyMax);
        QCOMPARE(note->text(), QString());
        form->hide();

        auto chart = p.form<gui::Form_analyse>("Form_analyse");
        chart->show();
        auto series = chart->chart()->series();
        QVERIFY(!series.isEmpty());
        double peak = 0;
        QBarSet* bars = static_cast<QBarSeries*>(series[0])->barSets().value(0);
        // Finds the highest of the hourly bars. Rounded to two decimals it must equal the form's
        // label, which ties the chart and the summary to the same stored run and the same unit.
        for (int hour = 0; hour < bars->count(); ++hour) peak = std::max(peak, bars->at(hour));
        QCOMPARE(QString::number(peak, 'f', 2), hourlyMax);  // the whole building, kW
        // An empty note, and no answer arranged for show(), mean that results newer than the data
        // are drawn without a question.
        QCOMPARE(p.child<QLabel>(chart, "Label_note")->text(), QString());
        chart->hide();

        auto s = SystemRecord::read(p.paths().sys);
        // Saving the changed record after the run is what makes the stored results older than the
        // data.
        s.SafetyFactor = 1.2;
        s.write(p.paths().sys);
        form->show();
        // The form still shows the old rows and only adds the notice; the chart below asks before
        // it draws them.
        QCOMPARE(form->grid()->model()->rowCount(), 2);
        QCOMPARE(note->text(), QStringLiteral("计算结果早于最近的数据修改，请重新计算"));
        form->hide();
        // The chart of older results asks first: refused, no bars; accepted, the bars under the notice.
        p.answering(QStringLiteral("否"), [&] { chart->show(); });
        // Compares the whole list, not just its last entry, so it also proves that the run and the
        // earlier openings raised no message.
        QCOMPARE(p.messages, QStringList{QStringLiteral("计算结果早于最近的数据修改，是否仍然输出？")});
        QVERIFY(chart->chart()->series().isEmpty());
        QCOMPARE(p.child<QLabel>(chart, "Label_note")->text(), QStringLiteral("计算结果早于最近的数据修改，请重新计算"));
        // Display asks again after a refusal at opening, so a refusal can be repeated or taken
        // back without closing the chart.
        p.answering(QStringLiteral("否"), [&] { p.child<QPushButton>(chart, "Button_Display")->click(); });
        QVERIFY(chart->chart()->series().isEmpty());
        p.answering(QStringLiteral("是"), [&] { p.child<QPushButton>(chart, "Button_Display")->click(); });
        // One question at the opening and one for each of the two Display clicks make three; the
        // opening further down makes four.
        QCOMPARE(p.messages.size(), 3);
        QVERIFY(!chart->chart()->series().isEmpty());
        QCOMPARE(p.child<QLabel>(chart, "Label_note")->text(), QStringLiteral("计算结果早于最近的数据修改，请重新计算"));
        chart->hide();
        // The earlier yes is not remembered: every opening over older results asks again, even
        // though bars were already accepted.
        p.answering(QStringLiteral("是"), [&] { chart->show(); });
        QCOMPARE(p.messages.size(), 4);
        QVERIFY(!chart->chart()->series().isEmpty());
        chart->hide();

        // The shared table now holds another project's single room.
        Table loading(gui::AppContext::instance().project.data(files::coolingResults), schemas::ACLoading());
        auto rows = loading.rows();
        // Leaves one stored room against the project's two. Such a table is taken as not belonging
        // to this project, so the form shows no rows at all rather than the one that is left.
        rows.pop_back();
        loading.replaceAll(rows);
        form->show();
        QCOMPARE(form->grid()->model()->rowCount(), 0);
        QCOMPARE(p.child<QLabel>(form, "Label_hourlyMax")->text(), QString());
        // The safety factor is still newer than the results, but results that do not belong to the
        // project count as none, so this note comes before the one about older results.
        QCOMPARE(note->text(), QStringLiteral("本工程尚未计算"));
        form->hide();
    }
};

// Supplies main() with a QApplication and runs the slots. The moc file has to be included after it
// or at least after the class, because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(FormCalculationTest)
#include "form_calculation_test.moc"
