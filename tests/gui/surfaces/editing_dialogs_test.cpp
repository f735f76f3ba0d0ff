/*
 * Drives the dialogs that change many surface rows at once (copy, delete, wall change, rotation,
 * floor height) through their widgets, and compares the stored rows, the status line and the
 * messages with what is expected. Each case makes its own fixture, puts rows into the surface
 * table, then fetches a dialog by name, fills it in and clicks. A click that brings up a message
 * box has to run inside answering or acknowledging, which deal with the box while the click is
 * still waiting on it. The texts of the boxes gather in the fixture's message list.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class EditingDialogsTest : public QObject {
    Q_OBJECT

    // Room 1001 with a south wall of type Ⅱ, room 1003 with a room row, room 2001 with a north wall.
    static void fill(const DialogFixture& f) {
        // Rooms 1001 and 1003 are on floor 1 and room 2001 on floor 2, so a floor range can take
        // in some rows and leave others. Changing these rows shifts the expected lists and counts
        // in four of the cases.
        qinglan::Table t(f.paths().facec, qinglan::schemas::AC_Face());
        auto add = [&](int64_t room, int64_t face, const char* direction) {
            auto row = t.newRow();
            row.set("RoomNo", room).set("FaceNo", face).set("Height", 3.0).set("Direction", std::string(direction));
            // Only walls, face 1, get a K and a type. A room row, face 0, keeps Type1 empty and so
            // reads as "1001=" in the lists below.
            if (face == 1) row.set("K", 1.2).set("Type1", std::string("Ⅱ"));
            t.append(row);
        };
        add(1001, 0, "");
        add(1001, 1, "南");
        add(1003, 0, "");
        add(2001, 1, "北");
    }
    static QStringList rows(const DialogFixture& f, const char* field) {
        QStringList shown;
        // The table is opened anew on each call, so a comparison sees what a dialog stored. Lines
        // keep the table's order, which means the expected lists also fix where new rows go.
        for (const auto& r : qinglan::Table(f.paths().facec, qinglan::schemas::AC_Face()).rows())
            shown << QString::number(r.integer("RoomNo")) + "=" + QString::fromStdString(r.text(field));
        return shown;
    }
    template <class T>
    static T* child(QDialog* d, const char* name) {
        return DialogFixture::child<T>(d, name);
    }

private slots:
    void copyAsksOnceBeforeReplacingAndDeleteAsksFirst() {
        DialogFixture f;
        fill(f);
        auto* cp = DialogFixture::form("Form_CP");
        cp->show();
        QCOMPARE(f.status, QStringLiteral(" 复制房间数据"));
        // Floor mode is switched on only to see the labels change to floor numbers; the copy
        // itself is made in room mode.
        child<QRadioButton>(cp, "RadioButton_layer")->setChecked(true);
        QStringList labels;
        for (auto* label : cp->findChildren<QLabel*>()) labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("被复制的楼层号：")));
        QVERIFY(labels.contains(QStringLiteral("复制的楼层号：")));
        child<QRadioButton>(cp, "RadioButton_room")->setChecked(true);
        child<QLineEdit>(cp, "Edit_source")->setText("1001");
        child<QLineEdit>(cp, "Edit_from")->setText("1002");
        child<QLineEdit>(cp, "Edit_to")->setText("1003");
        // Room 1003 already has a row, so the copy asks first. Answering no leaves the dialog open
        // with its input, and the second click below repeats the same copy.
        f.answering(QStringLiteral("否"), [&] { child<QPushButton>(cp, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("已有要复制房间的数据,原有数据将被覆盖,继续吗?")});
        QVERIFY(cp->isVisible());
        // Heights are copied as they are unless the box is ticked.
        QVERIFY(!child<QCheckBox>(cp, "CheckBox_height")->isChecked());
        f.answering(QStringLiteral("是"), [&] { child<QPushButton>(cp, "Button_OK")->click(); });
        QVERIFY(!cp->isVisible());
        QCOMPARE(f.status, QStringLiteral(" 复制了 2 个房间，共 4 行（替换了原有的 1 个房间）"));
        // The two rows of 1001 go to 1002 and 1003, four in all. The old row of 1003 is removed
        // and the copies stand at the end: 4 - 1 + 4 = 7 rows.
        QCOMPARE(rows(f, "Direction"),
                 (QStringList{"1001=", "1001=南", "2001=北", "1002=", "1002=南", "1003=", "1003=南"}));

        auto* del = DialogFixture::form("Form_Del");
        del->show();
        QCOMPARE(f.status, QStringLiteral(" 删除房间数据"));
        child<QRadioButton>(del, "RadioButton_layer")->setChecked(true);
        // Floor 2 holds only room 2001 with its single wall, so the delete takes 7 rows to 6 and
        // counts one room, although that room has no room row.
        child<QLineEdit>(del, "Edit_from")->setText("2");
        child<QLineEdit>(del, "Edit_to")->setText("2");
        // Messages pile up in the fixture, so the copy question must go before the list is
        // compared with a single entry.
        f.messages.clear();
        f.answering(QStringLiteral("否"), [&] { child<QPushButton>(del, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("确实要删除这些数据码?")});
        QVERIFY(del->isVisible());
        f.answering(QStringLiteral("是"), [&] { child<QPushButton>(del, "Button_OK")->click(); });
        QVERIFY(!del->isVisible());
        QCOMPARE(rows(f, "Direction").size(), 6);
        QCOMPARE(f.status, QStringLiteral(" 删除了 1 个房间，共 1 行"));
        child<QPushButton>(del, "Button_Help")->click();
        QCOMPARE(f.help, 20);
    }

    // Room 2001 copied from 1001 on floor 1 (4.2 m) to floor 2 (3.6 m) with the box ticked.
    void aCopyToAnotherFloorTakesItsHeightWhenTicked() {
        DialogFixture f;
        qinglan::Table t(f.paths().facec, qinglan::schemas::AC_Face());
        // Two surfaces have the full floor height of 4.2 and one is lower at 1.8, to tell apart
        // the heights that follow the floor from those that do not.
        for (auto [face, height] : {std::pair{0, 4.2}, {1, 4.2}, {2, 1.8}})
            t.append(t.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{face}).set("Height", height));
        qinglan::Table floors(f.paths().la, qinglan::schemas::Building_Layer());
        for (auto [layer, height] : {std::pair{1, 4.2}, {2, 3.6}})
            floors.append(floors.newRow().set("Layer", int64_t{layer}).set("Height", height));
        auto* cp = DialogFixture::form("Form_CP");
        cp->show();
        child<QRadioButton>(cp, "RadioButton_room")->setChecked(true);
        child<QLineEdit>(cp, "Edit_source")->setText("1001");
        child<QLineEdit>(cp, "Edit_from")->setText("2001");
        child<QLineEdit>(cp, "Edit_to")->setText("2001");
        child<QCheckBox>(cp, "CheckBox_height")->setChecked(true);
        // Room 2001 has no rows yet, so nothing is replaced and the click needs no answer.
        child<QPushButton>(cp, "Button_OK")->click();
        QVERIFY(!cp->isVisible());
        // Heights equal to the source floor's 4.2 become the target floor's 3.6, while 1.8 is
        // copied as it is. That makes the two adjusted rows in the status line.
        QCOMPARE(rows(f, "Height"), (QStringList{"1001=4.2", "1001=4.2", "1001=1.8", "2001=3.6", "2001=3.6", "2001=1.8"}));
        QCOMPARE(f.status, QStringLiteral(" 复制了 1 个房间，共 3 行，2 行按目标楼层层高调整了高度"));
    }

    void aBatchChangeWritesTheTickedFieldsAndStaysOpenOnAnError() {
        DialogFixture f;
        fill(f);
        auto* wall = DialogFixture::form("Form_chg_wall");
        wall->show();
        QCOMPARE(f.status, QStringLiteral(" 修改外墙数据"));
        // The old values matter only when replacing, so their group stays disabled until that
        // button is chosen.
        QVERIFY(!child<QGroupBox>(wall, "Group_old")->isEnabled());
        child<QRadioButton>(wall, "RadioButton_replace")->setChecked(true);
        QVERIFY(child<QGroupBox>(wall, "Group_old")->isEnabled());
        child<QCheckBox>(wall, "CheckBox_Type1")->setChecked(true);
        child<QComboBox>(wall, "Old_Type1")->setCurrentText("Ⅱ");
        child<QComboBox>(wall, "New_Type1")->setCurrentText("Ⅴ");
        child<QRadioButton>(wall, "RadioButton_layer")->setChecked(true);
        // Only the start of the floor range is given, so the first click must end in a message and
        // leave the dialog open.
        child<QLineEdit>(wall, "Edit_layer_from")->setText("1");
        f.acknowledging([&] { child<QPushButton>(wall, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请输入楼层范围！")});
        QVERIFY(wall->isVisible());
        child<QLineEdit>(wall, "Edit_layer_to")->setText("1");
        child<QPushButton>(wall, "Button_OK")->click();
        QVERIFY(!wall->isVisible());
        // Floor 1 has one wall, in room 1001, which turns from Ⅱ to Ⅴ. The wall of 2001 also has
        // type Ⅱ but lies outside the range and keeps it.
        QCOMPARE(rows(f, "Type1"), (QStringList{"1001=", "1001=Ⅴ", "1003=", "2001=Ⅱ"}));
        QCOMPARE(f.status, QStringLiteral(" 修改了 1 行外墙数据（范围内共 1 行）"));
    }

    void rotationTurnsByTheChosenButton() {
        DialogFixture f;
        fill(f);
        auto sys = qinglan::SystemRecord::read(f.paths().sys);
        // The front is set to south beforehand so that the message and the record can show it
        // unchanged after the walls have turned.
        sys.Orientation = "南";
        sys.write(f.paths().sys);
        auto* rotate = DialogFixture::form("Form_rotate");
        rotate->show();
        QCOMPARE(f.status, QStringLiteral(" 旋转建筑物方向"));
        child<QRadioButton>(rotate, "RadioButton_2")->click();
        // The walls turn, the building's front stays, and the user is told so.
        f.acknowledging([&] { child<QPushButton>(rotate, "Button_OK")->click(); });
        // A quarter turn clockwise takes south to west and north to east. Room rows have no
        // direction and stay empty, so two rows are counted.
        QCOMPARE(rows(f, "Direction"), (QStringList{"1001=", "1001=西", "1003=", "2001=东"}));
        QCOMPARE(f.messages, QStringList{QStringLiteral("建筑物正面朝向仍为南，如需修改请在建筑物概况中修改。")});
        QCOMPARE(qinglan::SystemRecord::read(f.paths().sys).Orientation, std::string("南"));
        QCOMPARE(f.status, QStringLiteral(" 2 行外墙和外窗顺时针旋转了 90°"));
        // Shown again, the dialog still has the button chosen last time.
        rotate->show();
        QVERIFY(child<QRadioButton>(rotate, "RadioButton_2")->isChecked());
        child<QPushButton>(rotate, "Button_Cancel")->click();
    }

    void floorHeightsGoToTheSurfacesTheFloorTableAndTheSystemRecord() {
        DialogFixture f;
        fill(f);
        auto* heights = DialogFixture::form("Form_chg_layerH");
        heights->show();
        QCOMPARE(f.status, QStringLiteral(" 修改层高数据"));
        QVERIFY(!child<QLineEdit>(heights, "Edit_old")->isEnabled());
        // The new height is still empty, so the click only brings the message, and the dialog
        // stays open for the value.
        f.acknowledging([&] { child<QPushButton>(heights, "Button_OK")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请输入新的层高！")});
        child<QLineEdit>(heights, "Edit_new")->setText("3.6");
        child<QPushButton>(heights, "Button_OK")->click();
        QVERIFY(!heights->isVisible());
        // Room rows change along with the walls: all four go from 3.0 to 3.6.
        QCOMPARE(rows(f, "Height"), (QStringList{"1001=3.6", "1001=3.6", "1003=3.6", "2001=3.6"}));
        QCOMPARE(qinglan::SystemRecord::read(f.paths().sys).FloorHeight, 3.6);
        // The floor count is 0 because this case puts no rows in the floor table; the standard
        // height in the system record changes all the same.
        QCOMPARE(f.status, QStringLiteral(" 4 行房间、外墙和内墙的高度及 0 个楼层的层高改为 3.6，标准层高也已修改"));
        heights->show();
        child<QPushButton>(heights, "Button_Help")->click();
        QCOMPARE(f.help, 43);
        // F1 on the dialog opens a different help topic from its help button, 22 instead of 43.
        QTest::keyClick(heights, Qt::Key_F1);
        QCOMPARE(f.help, 22);
        child<QPushButton>(heights, "Button_Cancel")->click();
    }
};

QTEST_MAIN(EditingDialogsTest)
#include "editing_dialogs_test.moc"
