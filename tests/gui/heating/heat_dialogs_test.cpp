// The heating parameter dialogs and the two heat-load dialogs on a small project.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "gui/params/dialog_fixture.h"
#include "heating/form_k_ground.h"
#include "params/system_record.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/table.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

// 北京 in the shared tables, two floors, an office on each floor.
struct HeatProject : DialogFixture {
    // Writes the tables a heating run reads. The city name links them: the system record, the
    // climate row and the infiltration row must all say the same, or the run finds no data for the
    // city.
    HeatProject() {
        auto s = SystemRecord::read(paths().sys);
        s.City = "北京", s.BuildingName = "办公楼", s.TotalArea = 200, s.FloorHeight = 3, s.FloorCount = 2;
        s.SafetyFactor = 1;
        s.write(paths().sys);
        Table floors(paths().la, schemas::Building_Layer());
        // Replaces whatever floors were there, so that the table agrees with the FloorCount of 2
        // and the FloorHeight of 3 in the system record.
        floors.replaceAll({floors.newRow().set("Layer", int64_t(1)).set("Height", 3.0),
                           floors.newRow().set("Layer", int64_t(2)).set("Height", 3.0)});
        const auto& data = gui::AppContext::instance().project;
        Table wea(data.data(files::climate), schemas::wea());
        wea.append(wea.newRow().set("City", std::string("北京")).set("Tdn", -7.6).set("Tdk", -9.9).set("Vdm", 4.7)
                       .set("Pd", 1021.7).set("Tdm", 44.0));
        Table n(data.data(files::infiltration), schemas::n_wind());
        Row factors = n.newRow().set("City", std::string("北京"));
        // The table has one column for each of the eight directions; a single value for all keeps
        // the result independent of where a face looks.
        for (const char* f : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) factors.set(f, 0.5);
        n.append(factors);
        Table faces(paths().facec, schemas::AC_Face());
        auto face = [&](int64_t room, int64_t kind) { return faces.newRow().set("RoomNo", room).set("FaceNo", kind); };
        for (int64_t room : {1001, 2001}) {
            // Width × K is the floor area, 4.0 × 6.0 = 24, so the two rooms give the 48.0 heated
            // area expected below.
            faces.append(face(room, 0).set("RoomName", std::string(room == 1001 ? "办公室" : "会议室"))
                             .set("Width", 4.0).set("K", 6.0).set("Height", 3.0).set("K1", 18.0).set("K2", 40.0)
                             .set("K3", 30.0));
            faces.append(face(room, 1).set("Direction", std::string("南")).set("Width", 4.0).set("Height", 3.0)
                             .set("K", 0.6).set("Type1", std::string("Ⅲ")));
            faces.append(face(room, 2).set("Direction", std::string("南")).set("Width", 1.8).set("Height", 1.5)
                             .set("K1", 1.0).set("K2", 2.8).set("K3", 6.6).set("Type1", std::string("单层塑钢窗")));
            faces.append(face(room, 6).set("Direction", std::string("极轻劳动")).set("Width", 4.0).set("K1", 1.0));
            faces.append(face(room, 7).set("Direction", std::string("暗装荧光灯")).set("Width", 240.0));
        }
        // Only room 2001 gets a face of kind 3, as large as the room itself, 4.0 by 6.0.
        faces.append(face(2001, 3).set("Width", 4.0).set("Height", 6.0).set("K", 0.5));
    }

    // Saves a picture of the dialog when QINGLAN_GRAB_DIR names a folder.
    static void grab(QWidget* w, const char* name) {
        QByteArray dir = qgetenv("QINGLAN_GRAB_DIR");
        if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
};

QString label(QWidget* d, const char* name) { return DialogFixture::child<QLabel>(d, name)->text(); }
QPushButton* button(QWidget* d, const char* name) { return DialogFixture::child<QPushButton>(d, name); }
QString cell(QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }
// The user typing into a cell of the grid.
void type(QTableView* grid, int row, int column, const QString& text) {
    // Uses the default edit role, as a cell editor does, so the model's own check and its writing
    // to the table take part in the test.
    grid->model()->setData(grid->model()->index(row, column), text);
}

}  // namespace

// Every test builds its own HeatProject before it opens a dialog, since the dialogs read the
// project's files when they are shown.
class HeatDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void additionsShowTheStoredValuesAndRefuseAnEmptyBox() {
        HeatProject f;
        auto* d = DialogFixture::form("Form_Add");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("附加率设置"));
        d->show();
        QCOMPARE(f.status, QStringLiteral(" 附加率设置"));
        auto* south = DialogFixture::child<QLineEdit>(d, "Edit_S");
        auto* time = DialogFixture::child<QLineEdit>(d, "Edit_time");
        QCOMPARE(south->text(), QStringLiteral("-15"));
        south->setText("-20");
        button(d, "Button_Cancel")->click();
        // Showing the dialog again loads the stored values, so the -20 dropped by Cancel must be
        // gone.
        d->show();
        QCOMPARE(south->text(), QStringLiteral("-15"));

        south->setText("-20");
        // An empty box must stop the whole save and leave the dialog open, with the other entries
        // as typed.
        time->clear();
        f.acknowledging([&] { button(d, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("输入数据不能为空数！")});
        QVERIFY(d->isVisible());
        time->setText("5");
        button(d, "Button_OK")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        // Read from the file through a new Table, not from the boxes. The -20 was typed before the
        // refused OK and must have survived it.
        auto row = Table(f.paths().add, schemas::AddDate()).rows().front();
        QCOMPARE(row.real("Dir_S"), -20.0);
        QCOMPARE(row.real("X_Time"), 5.0);
    }

    void infiltrationDialogShowsTheExponentDisabled() {
        HeatProject f;
        auto* d = DialogFixture::form("Form_date");
        QVERIFY(d);
        d->show();
        QCOMPARE(f.status, QStringLiteral(" 分户计量和冷风渗透负荷计算有关参数的设定"));
        QVERIFY(!DialogFixture::child<QLineEdit>(d, "Edit_b")->isEnabled());
        QCOMPARE(DialogFixture::child<QComboBox>(d, "ComboBox_fj")->currentText(), QStringLiteral("三级"));
        // Changes only the text of the editable box, not its selected entry, so the value found in
        // the table shows that OK stores the text.
        DialogFixture::child<QComboBox>(d, "ComboBox_fj")->setEditText(QStringLiteral("四级"));
        button(d, "Button_OK")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(Table(f.paths().add, schemas::AddDate()).rows().front().text("Win_fj"), std::string("四级"));
    }

    void heatingRunFillsTheGridAndTheValues() {
        HeatProject f;
        // Collects the states in order, so the comparison below demands exactly one report and of
        // the right kind.
        QList<gui::RunState> reached;
        gui::AppContext::instance().onReached = [&](gui::RunState s) { reached << s; };
        auto* d = DialogFixture::form("Form_calculation_heat");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("采暖负荷计算"));
        d->resize(1000, 400);
        d->show();
        QCOMPARE(f.status, QStringLiteral(" 各房间采暖负荷计算"));
        QCOMPARE(label(d, "Label_note"), QStringLiteral("本工程尚未计算"));
        QVERIFY(button(d, "Button_Output")->isEnabled());
        auto* grid = DialogFixture::child<QTableView>(d, "Grid");
        QCOMPARE(grid->model()->columnCount(), 12);
        QCOMPARE(grid->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral(" 热指标"));

        // ticking the ground box asks for the coefficient
        bool asked = false;
        // Has to be set before the box is ticked: the tick opens a modal dialog and does not
        // return until that is closed. The timer runs inside the dialog's loop, notes whether it
        // is the expected one and accepts it.
        QTimer::singleShot(50, [&] {
            auto* ground = qobject_cast<gui::Form_K_ground*>(QApplication::activeModalWidget());
            asked = ground != nullptr;
            if (ground) button(ground, "Button_OK")->click();
        });
        DialogFixture::child<QCheckBox>(d, "CheckBox_ground")->setChecked(true);
        QVERIFY(asked);
        // Accepting the dialog unchanged leaves its shown coefficient as the current one.
        QCOMPARE(gui::Form_K_ground::currentCoefficient(), QStringLiteral("0.45"));
        f.acknowledging([&] { button(d, "Button_Calculate")->click(); });
        QCOMPARE(reached, QList<gui::RunState>{gui::RunState::HeatingRun});
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(cell(grid, 0, 1), QStringLiteral("办公室"));
        QVERIFY(cell(grid, 0, 9).toDouble() > 0);   // ground of floor 1
        // Room 2001 is on the upper floor and gets no ground loss, even with the box ticked.
        QCOMPARE(cell(grid, 1, 9), QStringLiteral("0.0"));
        QCOMPARE(label(d, "Label_name"), QStringLiteral("办公楼"));
        QCOMPARE(label(d, "Label_area"), QStringLiteral("200"));
        // The leading spaces belong to the expected text: the number is padded to nine characters.
        QCOMPARE(label(d, "Label_heated"), QStringLiteral("     48.0"));
        QVERIFY(label(d, "Label_total").toDouble() > 0);
        HeatProject::grab(d, "Form_calculation_heat");

        // the grid edits the stored row, all but its room number
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
        type(grid, 0, 10, "1234.5");
        // The edit goes to the file at once; no button has to be pressed to keep it.
        QCOMPARE(Table(f.paths().h, schemas::Loading_H()).rows().front().real("Totel"), 1234.5);
        f.acknowledging([&] { type(grid, 0, 10, "abc"); });
        QCOMPARE(f.messages.last(), QStringLiteral("'abc' 不是有效的数值。"));
        // After a refused entry the cell falls back to the last good value, not to the calculated
        // one.
        QCOMPARE(cell(grid, 0, 10), QStringLiteral("1234.5"));

        button(d, "Button_Quit")->click();
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        // Shown again: the stored rows with their summary at once, the edit included.
        d->show();
        QCOMPARE(grid->model()->rowCount(), 2);
        double total = 0;
        // Adds up the stored rows, the typed 1234.5 among them, so the label must come from the
        // table and not from what the run had shown.
        for (const auto& row : Table(f.paths().h, schemas::Loading_H()).rows()) total += row.real("Totel");
        QCOMPARE(label(d, "Label_total"), QString::number(total, 'f', 1));
        QCOMPARE(label(d, "Label_heated"), QStringLiteral("     48.0"));
        // Editing a result does not count as a change of the data, so no notice appears.
        QCOMPARE(label(d, "Label_note"), QString());
        d->hide();
        Table floors(f.paths().la, schemas::Building_Layer());
        // No room lies on floor 9; the row only serves to change the building data after the run.
        floors.append(floors.newRow().set("Layer", int64_t{9}).set("Height", 3.0));
        d->show();
        QCOMPARE(label(d, "Label_note"), QStringLiteral("计算结果早于最近的数据修改，请重新计算"));
        QCOMPARE(grid->model()->rowCount(), 2);
        d->close();
        // The callback refers to the local list while the context outlives this test, so it must
        // be removed before the list goes away.
        gui::AppContext::instance().onReached = nullptr;
    }

    void acHeatRunWithItsCheckBoxes() {
        HeatProject f;
        auto* d = DialogFixture::form("Form_calculation_HAC");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("空调热负荷计算"));
        // Narrower than the columns on purpose, so that the width check below can pass only if
        // show() widens the dialog.
        d->resize(600, 400);
        d->show();
        QCOMPARE(f.status, QStringLiteral(" 各房间空调热负荷计算"));
        auto* grid = DialogFixture::child<QTableView>(d, "Grid");
        // Opened wide enough for every column up to "热指标", as far as the screen allows.
        QVERIFY(d->width() >= std::min(grid->horizontalHeader()->length(), d->screen()->availableGeometry().width()));
        QCOMPARE(grid->model()->columnCount(), 17);
        DialogFixture::child<QCheckBox>(d, "CheckBox_gains")->setChecked(true);
        button(d, "Button_Calculate")->click();
        QCOMPARE(grid->model()->rowCount(), 2);
        // Each box adds its own part of the load: the column stays in the grid but reads zero
        // while its box is off.
        QCOMPARE(cell(grid, 0, 6), QStringLiteral("0.0"));           // infiltration not ticked
        // The 4 is the Width of the room's kind 6 row and the 30 is K3 of its kind 0 row.
        QCOMPARE(cell(grid, 0, 10), QStringLiteral("120"));          // fresh air 4 × 30 m³/h
        // The 240 is the Width of the kind 7 row. The sign is negative because gains lower the
        // heat load, and the value appears because the gains box was ticked before the run.
        QCOMPARE(cell(grid, 0, 13), QStringLiteral("-208.8"));       // 240 W × 0.87
        HeatProject::grab(d, "Form_calculation_HAC");
        d->close();
    }
};

QTEST_MAIN(HeatDialogsTest)
#include "heat_dialogs_test.moc"
