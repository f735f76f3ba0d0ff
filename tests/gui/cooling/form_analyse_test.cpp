// Form_analyse: every display a clean chart naming its range, with units.
#include <QLineEdit>
#include <QRadioButton>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

#include "cooling/form_analyse.h"
#include "cooling/results/room_record.h"
#include "gui/params/dialog_fixture.h"

using testing_gui::DialogFixture;
using namespace qinglan;

class FormAnalyseTest : public QObject {
    Q_OBJECT

private slots:
    void eachDisplayDrawsOneChartOfTheRange() {
        DialogFixture f;
        std::vector<RoomRecord> rooms(2);
        rooms[0].RoomNo = 1001;
        rooms[0].Total.fill(1000);
        rooms[1].RoomNo = 2001;
        rooms[1].Total.fill(500);
        writeRoomRecords(f.paths().rom, rooms);
        auto* d = DialogFixture::form<gui::Form_analyse>("Form_analyse");
        QVERIFY(d);
        d->show();
        for (int press = 0; press < 2; ++press) {
            DialogFixture::child<QPushButton>(d, "Button_Display")->click();
            QCOMPARE(d->chart()->axes().size(), 2);
            QCOMPARE(d->chart()->series().size(), 1);
        }
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（全部）"));
        QCOMPARE(d->chart()->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("时"));
        QCOMPARE(d->chart()->axes(Qt::Vertical).front()->titleText(), QStringLiteral("kW"));

        DialogFixture::child<QRadioButton>(d, "RadioButton_layer")->setChecked(true);
        DialogFixture::child<QLineEdit>(d, "Edit_layerFrom")->setText("2");
        DialogFixture::child<QLineEdit>(d, "Edit_layerTo")->setText("2");
        DialogFixture::child<QPushButton>(d, "Button_Display")->click();
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（楼层 2–2）"));

        DialogFixture::child<QLineEdit>(d, "Edit_layerFrom")->setText("5");
        DialogFixture::child<QLineEdit>(d, "Edit_layerTo")->setText("6");
        f.acknowledging([&] { DialogFixture::child<QPushButton>(d, "Button_Display")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("所选范围内没有房间！")});
        QCOMPARE(d->chart()->title(), QStringLiteral("逐时冷负荷（楼层 2–2）"));
        d->hide();
    }
};

QTEST_MAIN(FormAnalyseTest)
#include "form_analyse_test.moc"
