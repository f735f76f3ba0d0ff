// Form_analyse: every display a clean chart naming its range, with units.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QStackedBarSeries>

#include "cooling/form_analyse.h"
#include "cooling/results/room_pass.h"
#include "cooling/results/room_record.h"
#include "gui/params/dialog_fixture.h"
#include "support/committed_results.h"

using testing_gui::DialogFixture;
using namespace qinglan;

// Puts results in place first, then opens the form and works its controls by object name, reading
// the outcome from the chart itself.
class FormAnalyseTest : public QObject {
    Q_OBJECT

private slots:
    void aProjectNotYetComputedShowsNoAxes() {
        DialogFixture f;
        auto* d = DialogFixture::form<gui::Form_analyse>("Form_analyse");
        QVERIFY(d);
        d->show();
        QVERIFY(d->chart()->series().isEmpty());
        QVERIFY(d->chart()->axes().isEmpty());
        d->hide();
    }

    void eachDisplayDrawsOneChartOfTheRange() {
        DialogFixture f;
        std::vector<FaceRecord> faces(2);
        // Loads are in watts and constant over all 24 hours, so the chart should show 1 kW for
        // room 1001 and 0.5 kW for room 2001 at each hour.
        faces[0].RoomNo = 1001, faces[0].FaceNo = 1, faces[0].Load.fill(1000);
        faces[1].RoomNo = 2001, faces[1].FaceNo = 7, faces[1].Load.fill(500);
        // Must come before the form is opened and displayed, since the chart is drawn from the
        // committed results.
        qinglan::testing::commitResults(gui::AppContext::instance().project, sumRooms(faces), {}, faces);
        auto* d = DialogFixture::form<gui::Form_analyse>("Form_analyse");
        QVERIFY(d);
        d->show();
        // Pressing twice shows that a display replaces the previous one: series or axes left
        // behind would raise the counts on the second pass.
        for (int press = 0; press < 2; ++press) {
            DialogFixture::child<QPushButton>(d, "Button_Display")->click();
            QCOMPARE(d->chart()->axes().size(), 2);
            QCOMPARE(d->chart()->series().size(), 1);
        }
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（全部）"));
        QCOMPARE(d->chart()->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("时"));
        QCOMPARE(d->chart()->axes(Qt::Vertical).front()->titleText(), QStringLiteral("kW"));

        // Floor 2 holds only room 2001. The title repeats the range that was typed.
        DialogFixture::child<QRadioButton>(d, "RadioButton_layer")->setChecked(true);
        DialogFixture::child<QLineEdit>(d, "Edit_layerFrom")->setText("2");
        DialogFixture::child<QLineEdit>(d, "Edit_layerTo")->setText("2");
        DialogFixture::child<QPushButton>(d, "Button_Display")->click();
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（楼层 2–2）"));

        DialogFixture::child<QLineEdit>(d, "Edit_layerFrom")->setText("5");
        DialogFixture::child<QLineEdit>(d, "Edit_layerTo")->setText("6");
        // No room lies on floors 5 to 6. The message must be acknowledged for the click to return,
        // and the earlier chart stays, as its unchanged title shows.
        f.acknowledging([&] { DialogFixture::child<QPushButton>(d, "Button_Display")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("所选范围内没有房间！")});
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（楼层 2–2）"));

        DialogFixture::child<QRadioButton>(d, "RadioButton_all")->setChecked(true);
        DialogFixture::child<QCheckBox>(d, "CheckBox_bySource")->setChecked(true);
        DialogFixture::child<QPushButton>(d, "Button_Display")->click();
        // Gives null both for an empty chart and for another kind of series, so the check on the
        // next line covers either case.
        auto* stacked = qobject_cast<QStackedBarSeries*>(d->chart()->series().value(0));
        QVERIFY(stacked);
        // One set for each kind of source, including those without load in this project.
        QCOMPARE(stacked->count(), 10);
        QCOMPARE(stacked->barSets()[0]->label(), QStringLiteral("外墙"));
        QCOMPARE(stacked->barSets()[0]->at(0), 1.0);
        // Sets are ordered by FaceNo starting at 1, so FaceNo 7 is set 6. Its 500 W appear as 0.5
        // kW, and index 23 is the last hour of the day.
        QCOMPARE(stacked->barSets()[6]->at(23), 0.5);
        QCOMPARE(d->chart()->axes().size(), 2);
        // A picture of the stacked view when QINGLAN_GRAB_DIR names a folder.
        QApplication::processEvents();
        if (const QByteArray dir = qgetenv("QINGLAN_GRAB_DIR"); !dir.isEmpty())
            d->grab().save(QString::fromUtf8(dir) + "/form_analyse_by_source.png");
        d->hide();
    }
};

QTEST_MAIN(FormAnalyseTest)
#include "form_analyse_test.moc"
