// The input dialog driven as an engineer uses it: rooms typed and saved,
// surfaces added, edited and deleted through the kind panels, the table
// checked after each step.
#include <fstream>
#include <sstream>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>

#include "cooling/form_calculation.h"
#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "store/catalogue.h"
#include "store/data_dir.h"
#include "store/file_helpers.h"
#include "store/table.h"
#include "surfaces/form_input.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

struct InputProject : DialogFixture {
    gui::Form_Input* form = nullptr;

    InputProject() {
        const auto& data = gui::AppContext::instance().project;
        for (const char* f : {files::climate, files::wallTemperatures, files::placeCorrections})
            CopyWholeFile(shippedDataDirectory() / f, data.data(f));
        auto s = SystemRecord::read(paths().sys);
        s.City = "北京", s.BuildingName = "办公楼", s.TotalArea = 200, s.FloorHeight = 3.3, s.SafetyFactor = 1.1;
        s.Orientation = "南";
        s.write(paths().sys);
        form = DialogFixture::form<gui::Form_Input>("Form_Input");
        // Each case starts from a closed dialog, whatever the one before left typed.
        form->hide();
    }

    std::vector<Row> rows() const { return Table(paths().facec, schemas::AC_Face()).rows(); }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(form, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(form, name); }
    QListWidget* faces() const { return child<QListWidget>(form, "List_face"); }
    QStringList faceLines() const {
        QStringList lines;
        for (int i = 0; i < faces()->count(); ++i) lines << faces()->item(i)->text();
        return lines;
    }

    void typeRoomNumber(const QString& number) {
        box("Edit_RoomNo")->setText(number);
        leave(box("Edit_RoomNo"));
    }
    void kind(int faceNo) { child<QPushButton>(form, QStringLiteral("Button_Kind_%1").arg(faceNo).toLatin1()) ->click(); }

    // Sets the open panel's inputs by field: a number box or the text of a drop-down.
    void type(const std::map<QString, QString>& values) {
        QWidget* panel = form->openPanel();
        QVERIFY(panel);
        for (const auto& [field, text] : values) {
            if (auto* e = panel->findChild<QLineEdit*>("Edit_" + field))
                e->setText(text);
            else if (auto* c = panel->findChild<QComboBox*>("ComboBox_" + field))
                c->setEditText(text);
            else
                QFAIL(qPrintable("no input " + field));
        }
    }
    QString shown(const char* field) const {
        QWidget* panel = form->openPanel();
        if (auto* e = panel->findChild<QLineEdit*>(QStringLiteral("Edit_") + field)) return e->text();
        return panel->findChild<QComboBox*>(QStringLiteral("ComboBox_") + field)->currentText();
    }
    // Saves a picture of the dialog when QINGLAN_GRAB_DIR names a folder.
    void grab(const char* name) const {
        QByteArray dir = qgetenv("QINGLAN_GRAB_DIR");
        if (dir.isEmpty()) return;
        QTest::qWait(100);
        form->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
    void savePanel() { form->openPanel()->findChild<QPushButton*>("Button_save")->click(); }
    // A click on a line of the room list.
    void onRoomChosen(QListWidgetItem* item) { emit child<QListWidget>(form, "List_room")->itemClicked(item); }
    void selectLine(int i) { faces()->setCurrentRow(i); }
};

}  // namespace

class FormInputTest : public QObject {
    Q_OBJECT
private slots:
    void mainPathTypeSaveAddEditDeleteCompute() {
        InputProject p;
        QVERIFY(p.form);
        p.form->show();
        QCOMPARE(p.form->windowTitle(), QStringLiteral("房间传热面数据输入"));
        QCOMPARE(p.status, QStringLiteral(" 开始房间传热面数据输入"));
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1000"));
        QCOMPARE(p.child<QListWidget>(p.form, "List_room")->count(), 0);
        // Copy and delete wait for their dialogs.
        QCOMPARE(p.button("Button_Copy")->isEnabled(), gui::formExists(QStringLiteral("Form_CP")));
        QCOMPARE(p.button("Button_Del")->isEnabled(), gui::formExists(QStringLiteral("Form_Del")));
        p.child<QCheckBox>(p.form, "CheckBox_area")->setChecked(true);
        QVERIFY(!p.box("Edit_length")->isEnabled());
        QVERIFY(p.box("Edit_area")->isEnabled());
        p.child<QCheckBox>(p.form, "CheckBox_area")->setChecked(false);
        QVERIFY(p.box("Edit_length")->isEnabled());

        // A room typed with a leading zero shows as its number.
        p.typeRoomNumber(" 01001");
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1001"));
        p.child<QComboBox>(p.form, "ComboBox_RoomName")->setEditText(QStringLiteral("办公室"));
        p.box("Edit_length")->setText("6");
        p.box("Edit_width")->setText("4");
        p.box("Edit_height")->setText("3.3");
        p.box("Edit_temperature")->setText("26");
        p.box("Edit_humidity")->setText("60");
        p.box("Edit_fresh")->setText("30");
        p.button("Button_SaveRoom")->click();
        p.button("Button_SaveRoom")->click();
        auto rows = p.rows();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].integer("RoomNo"), 1001);
        QCOMPARE(rows[0].integer("FaceNo"), 0);
        QCOMPARE(rows[0].text("RoomName"), std::string("办公室"));
        QCOMPARE(rows[0].real("Width"), 4.0);
        QCOMPARE(rows[0].real("K"), 6.0);
        QCOMPARE(rows[0].real("K2"), 60.0);
        QCOMPARE(rows[0].real("K4"), 0.0);
        QCOMPARE(p.child<QListWidget>(p.form, "List_room")->count(), 1);

        // Three walls: south takes the room width (the building faces south), east and west the length.
        for (const char* direction : {"南", "东", "西"}) {
            p.kind(1);
            p.type({{"Direction", QString::fromUtf8(direction)}});
            QCOMPARE(p.shown("Width"), QString::fromUtf8(direction) == "南" ? QStringLiteral("4") : QStringLiteral("6"));
            QCOMPARE(p.shown("Height"), QStringLiteral("3.3"));
            p.type({{"K", "1.2"}, {"Type1", "Ⅲ"}});
            p.grab("form_input_wall");
            p.savePanel();
            QVERIFY(!p.form->openPanel());
        }
        QCOMPARE(p.faceLines(), (QStringList{"南外墙", "东外墙", "西外墙"}));
        rows = p.rows();
        QCOMPARE(rows.size(), size_t(4));
        QCOMPARE(rows[2].text("Direction"), std::string("东"));
        QCOMPARE(rows[2].real("Width"), 6.0);
        QCOMPARE(rows[2].real("K"), 1.2);
        QCOMPARE(rows[2].text("Type1"), std::string("Ⅲ"));

        // Editing the second rewrites that row, not a new one; its new direction shows in the list.
        p.selectLine(1);
        p.button("Button_EditFace")->click();
        QVERIFY(p.form->editing());
        QCOMPARE(p.shown("Direction"), QStringLiteral("东"));
        QCOMPARE(p.shown("Width"), QStringLiteral("6"));
        p.type({{"Direction", "北"}, {"Width", "5"}});
        p.savePanel();
        rows = p.rows();
        QCOMPARE(rows.size(), size_t(4));
        QCOMPARE(rows[2].text("Direction"), std::string("北"));
        QCOMPARE(rows[2].real("Width"), 5.0);
        QCOMPARE(p.faceLines(), (QStringList{"南外墙", "北外墙", "西外墙"}));

        // Deleting the first leaves the others, each line still reaching its own row.
        p.selectLine(0);
        p.button("Button_DelFace")->click();
        rows = p.rows();
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[1].text("Direction"), std::string("北"));
        QCOMPARE(p.faceLines(), (QStringList{"北外墙", "西外墙"}));
        p.selectLine(1);
        p.button("Button_EditFace")->click();
        p.type({{"K", "0.9"}});
        p.savePanel();
        QCOMPARE(p.rows()[2].real("K"), 0.9);
        QCOMPARE(p.rows()[1].real("K"), 1.2);

        // Compute: the cooling dialog runs on the rows just typed.
        int rowsShown = -1;
        QTimer::singleShot(0, [&] {
            auto* calc = DialogFixture::form<gui::Form_calculation>("Form_calculation");
            DialogFixture::child<QPushButton>(calc, "Button_Calculate")->click();
            rowsShown = calc->grid()->model()->rowCount();
            QCOMPARE(calc->grid()->model()->index(0, 0).data().toString(), QStringLiteral("1001"));
            calc->leave();
        });
        p.button("Button_Calculate")->click();
        QCOMPARE(rowsShown, 1);

        p.button("Button_Help")->click();
        QCOMPARE(p.help, 18);
        p.button("Button_Quit")->click();
        QVERIFY(!p.form->isVisible());
        QCOMPARE(p.status, QStringLiteral(" 青岚空调负荷计算"));
        // Shown again: the room list is built afresh, the surface list is empty, the number stays.
        p.form->show();
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1001"));
        QCOMPARE(p.faces()->count(), 0);
        QCOMPARE(p.child<QListWidget>(p.form, "List_room")->count(), 1);
        p.typeRoomNumber("1001");
        QCOMPARE(p.faceLines(), (QStringList{"北外墙", "西外墙"}));
    }

    void checksStopTheSaveWithTheirMessagesInOrder() {
        InputProject p;
        p.form->show();
        p.typeRoomNumber("999");
        p.acknowledging([&] { p.button("Button_SaveRoom")->click(); });
        QCOMPARE(p.messages, QStringList{QStringLiteral("房间编号不能小于1000！")});
        p.acknowledging([&] { p.typeRoomNumber("1a"); });
        QCOMPARE(p.messages.last(), QStringLiteral("'1a' 不是有效的整数。"));

        p.typeRoomNumber("1002");
        p.kind(1);
        p.type({{"Width", "4"}, {"Height", "3"}, {"K", "2.5"}});
        p.messages.clear();
        p.acknowledging([&] { p.savePanel(); });
        // Room 1002 has no room row yet: its first surface says so.
        QCOMPARE(p.messages, (QStringList{QStringLiteral("传热系数可能太大或太小！"),
                                          QStringLiteral("该房间尚未保存房间数据，计算时其传热面不计入。")}));
        QCOMPARE(p.rows().size(), size_t(1));
        p.kind(1);
        p.type({{"K", "0"}});
        p.messages.clear();
        p.acknowledging([&] { p.savePanel(); });
        QCOMPARE(p.messages, QStringList{QStringLiteral("输入数据不能为负数或为空数！")});
        QCOMPARE(p.rows().size(), size_t(1));
        QVERIFY(p.form->openPanel());
    }

    void keyboardEnterSavesEscClosesFocusReturnsToTheKindButton() {
        InputProject p;
        p.form->show();
        QApplication::setActiveWindow(p.form);
        p.typeRoomNumber("1003");
        p.kind(9);
        QCOMPARE(p.shown("Width"), QStringLiteral("1"));
        QCOMPARE(p.shown("K1"), QStringLiteral("18"));
        auto* last = p.form->openPanel()->findChild<QLineEdit*>("Edit_K1");
        // The room has no room row: a warning box comes and goes, and the desktop gives the dialog back its focus.
        p.acknowledging([&] { QTest::keyClick(last, Qt::Key_Return); });
        QApplication::setActiveWindow(p.form);
        QVERIFY(!p.form->openPanel());
        QCOMPARE(p.rows().size(), size_t(1));
        QCOMPARE(p.rows()[0].real("K"), 8.0);
        QCOMPARE(QApplication::focusWidget(), p.button("Button_Kind_9"));

        p.kind(10);
        QCOMPARE(p.form->openPanel()->title(), QStringLiteral("敞开水槽"));
        QTest::keyClick(p.form->openPanel()->findChild<QLineEdit*>("Edit_K"), Qt::Key_Escape);
        QVERIFY(!p.form->openPanel());
        QVERIFY(p.form->isVisible());
    }

    // Leaving the room-number box unchanged keeps the panel open for editing,
    // so that its save rewrites the row and adds none.
    void leavingTheSameNumberKeepsTheEdit() {
        InputProject p;
        p.form->show();
        p.typeRoomNumber("1004");
        p.kind(8);
        p.type({{"Width", "500"}, {"Height", "8"}, {"K", "17"}});
        p.acknowledging([&] { p.savePanel(); });
        p.selectLine(0);
        p.button("Button_EditFace")->click();
        p.typeRoomNumber("1004");
        QVERIFY(p.form->editing());
        p.type({{"Width", "800"}});
        p.savePanel();
        QCOMPARE(p.rows().size(), size_t(1));
        QCOMPARE(p.rows()[0].real("Width"), 800.0);
        // Another room closes the panel.
        p.selectLine(0);
        p.button("Button_EditFace")->click();
        p.typeRoomNumber("1005");
        QVERIFY(!p.form->openPanel());
        QVERIFY(!p.form->editing());
    }

    // A roof of a room in area mode opens in area mode; its edit shows the area and disables the dimensions.
    void roofInAreaModeAndWindowFromTheLibrary() {
        InputProject p;
        Table library(p.paths().prg, schemas::Lib_Project());
        library.append(library.newRow().set("TY", int64_t{1}).set("Name", std::string("塑钢1500")).set("K", 2.8)
                           .set("Length", 5.4).set("Width", 1500.0).set("Height", 1800.0).set("Hou_glass", 5.0)
                           .set("Type", std::string("双层塑钢窗")));
        p.form->show();
        p.typeRoomNumber("3001");
        p.child<QCheckBox>(p.form, "CheckBox_area")->setChecked(true);
        p.box("Edit_area")->setText("30");
        p.kind(3);
        auto* roofArea = p.form->openPanel()->findChild<QCheckBox*>("CheckBox_area");
        QVERIFY(roofArea->isChecked());
        QCOMPARE(p.shown("area"), QStringLiteral("30"));
        QVERIFY(!p.form->openPanel()->findChild<QLineEdit*>("Edit_Height")->isEnabled());
        p.type({{"K", "0.8"}});
        p.acknowledging([&] { p.savePanel(); });
        QCOMPARE(p.rows().back().real("K4"), 30.0);
        p.selectLine(0);
        p.button("Button_EditFace")->click();
        QVERIFY(p.form->openPanel()->findChild<QCheckBox*>("CheckBox_area")->isChecked());
        QVERIFY(p.form->openPanel()->findChild<QLineEdit*>("Edit_area")->isEnabled());

        // Picking a library window fills its size, glass and type in metres.
        p.kind(2);
        p.type({{"Type4", "塑钢1500"}});
        QCOMPARE(p.shown("Width"), QStringLiteral("1.5"));
        QCOMPARE(p.shown("Height"), QStringLiteral("1.8"));
        QCOMPARE(p.shown("K"), QStringLiteral("5"));
        QCOMPARE(p.shown("Type1"), QStringLiteral("双层塑钢窗"));
        QCOMPARE(p.form->openPanel()->findChild<QComboBox*>("ComboBox_Type4")->count(), 1);
    }

    // Room 1003 typed with width 7.2: closing or showing another room asks
    // first; 取消 keeps it all, 不保存 puts back what was shown, 保存 writes it.
    void typedWorkAsksBeforeItIsLost() {
        InputProject p;
        p.form->show();
        p.typeRoomNumber("1003");
        const QString inherited = p.box("Edit_width")->text();
        // Shown and not typed: leaving asks nothing.
        p.typeRoomNumber("1004");
        p.typeRoomNumber("1003");
        QVERIFY(p.messages.isEmpty());
        for (const char* box : {"Edit_length", "Edit_height", "Edit_temperature", "Edit_humidity"})
            p.box(box)->setText("5");
        p.box("Edit_width")->setText("7.2");
        const QString question = QStringLiteral("房间数据已修改，是否保存？");

        p.answering(QStringLiteral("取消"), [&] { p.form->close(); });
        QCOMPARE(p.messages, QStringList{question});
        QVERIFY(p.form->isVisible());
        QCOMPARE(p.box("Edit_width")->text(), QStringLiteral("7.2"));
        p.answering(QStringLiteral("取消"), [&] { p.typeRoomNumber("1005"); });
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1003"));
        QCOMPARE(p.box("Edit_width")->text(), QStringLiteral("7.2"));

        p.answering(QStringLiteral("不保存"), [&] { p.button("Button_Quit")->click(); });
        QVERIFY(!p.form->isVisible());
        QVERIFY(p.rows().empty());
        QCOMPARE(p.box("Edit_width")->text(), inherited);

        p.form->show();
        p.typeRoomNumber("1003");
        p.box("Edit_width")->setText("7.2");
        for (const char* box : {"Edit_length", "Edit_height", "Edit_temperature", "Edit_humidity"})
            p.box(box)->setText("5");
        // A typed panel counts too; what it proposed does not.
        p.kind(9);
        p.type({{"K", "9"}});
        p.messages.clear();
        p.answering(QStringLiteral("保存"), [&] { p.form->close(); });
        QCOMPARE(p.messages, QStringList{question});
        QVERIFY(!p.form->isVisible());
        auto rows = p.rows();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].integer("RoomNo"), 1003);
        QCOMPARE(rows[0].real("Width"), 7.2);
        QCOMPARE(rows[1].integer("FaceNo"), 9);
        QCOMPARE(rows[1].real("K"), 9.0);

        // A panel opened and left as proposed asks nothing.
        p.form->show();
        p.typeRoomNumber("1003");
        p.kind(9);
        p.messages.clear();
        p.answering(QStringLiteral("保存"), [&] { p.typeRoomNumber("1006"); });
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(p.rows().size(), size_t(2));
    }

    // The room list names each room, marks one without a room row, the room shown
    // is shown again after the copy dialog, and 删除(&K) deletes a line added then.
    void theRoomListNamesRoomsAndDeleteWorksAfterTheCopyDialog() {
        InputProject p;
        Table t(p.paths().facec, schemas::AC_Face());
        t.append(t.newRow().set("RoomNo", int64_t{2001}).set("FaceNo", int64_t{0}).set("RoomName", std::string("会议室")));
        t.append(t.newRow().set("RoomNo", int64_t{1002}).set("FaceNo", int64_t{1}).set("Direction", std::string("南")));
        t.append(t.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{0}).set("RoomName", std::string("办公室")));
        p.form->show();
        auto* list = p.child<QListWidget>(p.form, "List_room");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        QCOMPARE(shown, (QStringList{"1001 办公室", "1002（无房间数据）", "2001 会议室"}));
        p.onRoomChosen(list->item(1));
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1002"));
        QCOMPARE(p.faceLines(), QStringList{"南外墙"});
        // Back from the copy dialog the room is shown again with its surfaces.
        QTimer::singleShot(0, [] { DialogFixture::form<gui::QinglanDialog>("Form_CP")->leave(); });
        p.button("Button_Copy")->click();
        QCOMPARE(p.box("Edit_RoomNo")->text(), QStringLiteral("1002"));
        QCOMPARE(p.faceLines(), QStringList{"南外墙"});
        QCOMPARE(list->currentItem()->text(), QStringLiteral("1002（无房间数据）"));

        p.onRoomChosen(list->item(0));
        QTimer::singleShot(0, [] { DialogFixture::form<gui::QinglanDialog>("Form_CP")->leave(); });
        p.button("Button_Copy")->click();
        QCOMPARE(p.faces()->count(), 0);
        p.kind(9);
        p.savePanel();
        QCOMPARE(p.faceLines(), QStringList{"其它"});
        p.selectLine(0);
        p.button("Button_DelFace")->click();
        QCOMPARE(p.faces()->count(), 0);
        QCOMPARE(p.rows().size(), size_t(3));
    }

    // The sample's first room typed in the dialog gives the same rows as the sample file holds.
    void sampleRoomTypedEqualsTheImportedRows() {
        InputProject p;
        std::ifstream in(std::string(QINGLAN_TEST_SOURCE_DIR) + "/samples/office.json");
        std::stringstream json;
        json << in.rdbuf();
        auto& app = gui::AppContext::instance();
        RecordingReporter quiet;
        QVERIFY(importProject(app.project, p.work / "sample.QTZ", json.str(), quiet).ok());
        QVERIFY(openProject(app.project, p.work / "sample.QTZ", quiet).ok());
        Table table(p.paths().facec, schemas::AC_Face());
        std::vector<Row> imported, others;
        for (auto& row : table.rows()) (row.integer("RoomNo") == 1001 ? imported : others).push_back(row);
        table.replaceAll(others);

        // Any message box is answered and kept, so that one shown by mistake fails the test.
        p.acknowledging([&] {
            p.form->show();
            p.typeRoomNumber("1001");
            QCOMPARE(p.box("Edit_height")->text(), QStringLiteral("3.9"));
            QCOMPARE(p.box("Edit_temperature")->text(), QStringLiteral("26"));
            // A room without a room row keeps the area setting of the room shown before.
            p.child<QCheckBox>(p.form, "CheckBox_area")->setChecked(false);
            p.child<QComboBox>(p.form, "ComboBox_RoomName")->setEditText(QStringLiteral("办公室"));
            p.box("Edit_length")->setText("5.4");
            p.box("Edit_width")->setText("7.2");
            p.button("Button_SaveRoom")->click();
            for (auto [direction, count] : {std::pair{"南", "2"}, {"西", "1"}}) {
                p.kind(1);
                p.type({{"Direction", QString::fromUtf8(direction)}});
                p.savePanel();
                p.kind(2);
                QCOMPARE(p.shown("Type4"), QStringLiteral("双塑1500X1500"));
                p.type({{"Direction", QString::fromUtf8(direction)}, {"K1", count}});
                p.savePanel();
            }
            p.kind(6);
            QCOMPARE(p.shown("Width"), QStringLiteral("4"));
            p.savePanel();
            p.kind(7);
            QCOMPARE(p.shown("Width"), QStringLiteral("427.68"));
            p.type({{"Width", "428"}});
            p.savePanel();
            p.kind(8);
            p.type({{"Width", "1200"}});
            p.savePanel();
            p.kind(2);
            p.grab("form_input_window");
        });
        QVERIFY(p.messages.isEmpty());

        std::vector<Row> typed;
        for (auto& row : table.rows())
            if (row.integer("RoomNo") == 1001) typed.push_back(row);
        QCOMPARE(typed.size(), imported.size());
        for (size_t i = 0; i < typed.size(); ++i)
            for (size_t f = 0; f < schemas::AC_Face().fields.size(); ++f)
                QVERIFY2(typed[i].value(f) == imported[i].value(f),
                         qPrintable(QStringLiteral("row %1 field %2").arg(i).arg(
                             QString::fromStdString(schemas::AC_Face().fields[f].name))));
    }
};

QTEST_MAIN(FormInputTest)
#include "form_input_test.moc"
