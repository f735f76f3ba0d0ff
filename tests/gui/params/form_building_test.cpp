/*
 * Tests the building dialog against the files it reads and writes: the system record, the floor
 * table, the room faces and two reference tables. A test prepares the files first, since the
 * dialog loads them when shown, then works the boxes by name and compares the display or the
 * files. Leaving a floor box may rebuild the floor table at once, while the record is written by
 * OK. The fixture cannot move real focus reliably, so leaving is simulated with a focus event sent
 * to the box.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "gui/params/dialog_fixture.h"
#include "params/system_record.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormBuildingTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_Building"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }

    // Adds one row straight to a table file, without the dialog. Fields not listed keep what
    // newRow() gives them.
    static void appendRow(const std::filesystem::path& file, const qinglan::Schema& schema,
                          std::vector<std::pair<const char*, qinglan::Value>> values) {
        qinglan::Table t(file, schema);
        auto row = t.newRow();
        for (auto& [field, value] : values) row.set(field, value);
        t.append(row);
    }

    // Two provinces in the climate table; room names of two types.
    static void fillReferenceTables(const DialogFixture& f) {
        // 浙江 comes twice with another province in between. The province list must therefore drop a
        // repeat that is not adjacent and keep the order of first appearance, and the city list
        // must pick 杭州 and 宁波 from around 南京.
        for (auto [province, city] : {std::pair{"浙江", "杭州"}, {"江苏", "南京"}, {"浙江", "宁波"}})
            appendRow(f.data / qinglan::files::climate, qinglan::schemas::wea(),
                      {{"Province", std::string(province)}, {"City", std::string(city)}});
        for (auto [building, name] : {std::pair{"办公楼", "办公室"}, {"办公楼", "会议室"}, {"旅馆", "客房"}})
            appendRow(f.data / qinglan::files::roomNames, qinglan::schemas::RoomName(),
                      {{"Building", std::string(building)}, {"RoomName", std::string(name)}});
    }

    static QStringList items(QComboBox* box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
        return all;
    }
    // Returns the displayed text of one column from top to bottom, so heights are compared with
    // their two decimals, for example "3.30".
    static QStringList column(int c) {
        QStringList all;
        auto* grid = child<QTableView>("Grid_layer")->model();
        for (int r = 0; r < grid->rowCount(); ++r) all << grid->index(r, c).data().toString();
        return all;
    }

private slots:
    void showListsProvincesTypesAndTheCitiesOfTheStoredProvince() {
        DialogFixture f;
        fillReferenceTables(f);
        auto r = qinglan::SystemRecord::read(f.paths().sys);
        r.Province = "浙江";
        r.City = "宁波";
        r.FloorCount = 3;
        r.FloorHeight = 2.8;
        // Has to be on disk before the dialog is shown. The same record is compared again at the
        // end to prove that Cancel wrote nothing.
        r.write(f.paths().sys);

        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 建筑物概况"));
        QCOMPARE(items(child<QComboBox>("ComboBox_province")), (QStringList{QStringLiteral("浙江"), QStringLiteral("江苏")}));
        QCOMPARE(items(child<QComboBox>("ComboBox_type")), (QStringList{QStringLiteral("办公楼"), QStringLiteral("旅馆")}));
        QCOMPARE(items(child<QComboBox>("ComboBox_city")), (QStringList{QStringLiteral("杭州"), QStringLiteral("宁波")}));
        QCOMPARE(child<QComboBox>("ComboBox_city")->currentText(), QStringLiteral("宁波"));
        QCOMPARE(child<QLineEdit>("Edit_floors")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLineEdit>("Edit_height")->text(), QStringLiteral("2.8"));

        // A new province refills the city list and clears the chosen city. The text is empty even
        // though the list has just one entry, so the user must still choose.
        child<QComboBox>("ComboBox_province")->setEditText(QStringLiteral("江苏"));
        QCOMPARE(child<QComboBox>("ComboBox_city")->currentText(), QString());
        QCOMPARE(items(child<QComboBox>("ComboBox_city")), QStringList{QStringLiteral("南京")});

        child<QPushButton>("Button_Help")->click();
        QCOMPARE(f.help, 9);
        child<QPushButton>("Button_Cancel")->click();
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        QVERIFY(qinglan::SystemRecord::read(f.paths().sys) == r);
    }

    void leavingTheFloorBoxesRebuildsTheTableAndGridEditsStay() {
        DialogFixture f;
        dialog()->show();
        // Setting the text alone changes nothing in the table. Both boxes are filled first, and
        // one leave event then builds five floors of 3.30 from the two together.
        child<QLineEdit>("Edit_floors")->setText(QStringLiteral("5"));
        child<QLineEdit>("Edit_height")->setText(QStringLiteral("3.3"));
        // Cleared so that the text checked next must come from leaving the box.
        f.status.clear();
        DialogFixture::leave(child<QLineEdit>("Edit_height"));
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        QCOMPARE(column(0), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(column(1), QStringList(5, QStringLiteral("3.30")));

        auto* grid = child<QTableView>("Grid_layer")->model();
        // An edit in the grid is kept immediately, so the Cancel that follows does not undo it and
        // the reopened dialog shows 4.50 again.
        grid->setData(grid->index(0, 1), QStringLiteral("4.5"));
        QCOMPARE(column(1)[0], QStringLiteral("4.50"));
        child<QPushButton>("Button_Cancel")->click();
        dialog()->show();
        QCOMPARE(column(1)[0], QStringLiteral("4.50"));

        // The floor count must be a whole number. Leaving the box with 3.5 raises a message, and
        // the table keeps its five rows.
        child<QLineEdit>("Edit_floors")->setText(QStringLiteral("3.5"));
        f.acknowledging([&] { DialogFixture::leave(child<QLineEdit>("Edit_floors")); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("'3.5' 不是有效的整数。")});
        QCOMPARE(column(0).size(), 5);

        child<QLineEdit>("Edit_floors")->setText(QStringLiteral("5"));
        child<QLineEdit>("Edit_height")->setText(QStringLiteral("3.3"));
        DialogFixture::leave(child<QLineEdit>("Edit_floors"));
        // This rebuild replaces the 4.50 typed earlier, since a rebuild gives each floor the
        // standard height.
        QCOMPARE(column(1)[0], QStringLiteral("3.30"));
        dialog()->hide();
    }

    // Focus passing through the boxes must not destroy heights the user typed.
    void theFloorTableIsRebuiltOnlyWhenTheFloorCountOrTheStandardHeightChanges() {
        DialogFixture f;
        auto r = qinglan::SystemRecord::read(f.paths().sys);
        r.FloorCount = 3;
        r.FloorHeight = 3.6;
        r.write(f.paths().sys);
        qinglan::Table floors(f.paths().la, qinglan::schemas::Building_Layer());
        // The first floor differs from the standard height of 3.6 on purpose: a rebuild would turn
        // 3.90 into 3.60, so the comparison below would notice one.
        floors.replaceAll({floors.newRow().set("Layer", int64_t{1}).set("Height", 3.9),
                           floors.newRow().set("Layer", int64_t{2}).set("Height", 3.6),
                           floors.newRow().set("Layer", int64_t{3}).set("Height", 3.6)});
        const QStringList typed{"3.90", "3.60", "3.60"};

        dialog()->show();
        auto* count = child<QLineEdit>("Edit_floors");
        auto* height = child<QLineEdit>("Edit_height");
        struct Step { QLineEdit* box; QString text; };
        // The same two numbers, partly spelled differently. "3.60" and " 3" must count as 3.6 and
        // 3, so the dialog has to compare values and not text.
        for (const Step& step : {Step{count, "3"}, Step{height, "3.6"}, Step{height, "3.60"}, Step{count, " 3"}}) {
            step.box->setText(step.text);
            // Keeps the test from hanging if a box does appear. The check after the loop then
            // makes sure that none did.
            f.acknowledging([&] { DialogFixture::leave(step.box); });
            QCOMPARE(column(1), typed);
        }
        QVERIFY(f.messages.isEmpty());

        count->setText(QStringLiteral("4"));
        // Going from 3 to 4 floors is a real change, and it costs the typed 3.90: the four rows
        // all get 3.60.
        DialogFixture::leave(count);
        QCOMPARE(column(1), QStringList(4, QStringLiteral("3.60")));

        // The values it was last built with count as unchanged too.
        auto* grid = child<QTableView>("Grid_layer")->model();
        // OK has not been pressed, yet 4 floors and 3.60 count as unchanged, because the table was
        // last built with them. The 4.20 therefore survives leaving both boxes.
        grid->setData(grid->index(0, 1), QStringLiteral("4.2"));
        DialogFixture::leave(count);
        DialogFixture::leave(height);
        QCOMPARE(column(1)[0], QStringLiteral("4.20"));

        height->setText(QStringLiteral("3.3"));
        DialogFixture::leave(height);
        QCOMPARE(column(1), QStringList(4, QStringLiteral("3.30")));
        dialog()->hide();
    }

    void okWritesTheRecordAndWithTheOptionTheWallHeights() {
        DialogFixture f;
        fillReferenceTables(f);
        // Four faces of one room, each starting at 9.0, show which kinds the option changes.
        // FaceNo 0, 1 and 4 take the standard height of 3.6, while FaceNo 2 keeps 9.0.
        for (int64_t face : {0, 1, 2, 4})
            appendRow(f.paths().facec, qinglan::schemas::AC_Face(),
                      {{"RoomNo", int64_t{2001}}, {"FaceNo", face}, {"Height", 9.0}});
        dialog()->show();
        child<QComboBox>("ComboBox_province")->setEditText(QStringLiteral("浙江"));
        // The province has to be set first because it fills the city list. Index 1 is then 宁波, the
        // second city of 浙江.
        child<QComboBox>("ComboBox_city")->setCurrentIndex(1);
        child<QLineEdit>("Edit_name")->setText(QStringLiteral("综合楼"));
        child<QComboBox>("ComboBox_type")->setCurrentIndex(1);
        child<QLineEdit>("Edit_area")->setText(QStringLiteral("1500"));
        child<QLineEdit>("Edit_floors")->setText(QStringLiteral("2"));
        child<QComboBox>("ComboBox_orientation")->setCurrentText(QStringLiteral("西南"));
        child<QLineEdit>("Edit_height")->setText(QStringLiteral("3.6"));
        // Setting text by program does not move the focus, so the leave that a user would cause by
        // going to the next control is sent here.
        DialogFixture::leave(child<QLineEdit>("Edit_height"));
        child<QCheckBox>("CheckBox_height")->setChecked(true);
        child<QPushButton>("Button_OK")->click();
        QVERIFY(!dialog()->isVisible());

        auto r = qinglan::SystemRecord::read(f.paths().sys);
        QCOMPARE(r.City, std::string("宁波"));
        QCOMPARE(r.BuildingType, std::string("旅馆"));
        QCOMPARE(r.Orientation, std::string("西南"));
        QCOMPARE(r.TotalArea, 1500.0);
        QCOMPARE(r.FloorCount, 2.0);
        QCOMPARE(r.FloorHeight, 3.6);
        std::vector<double> heights;
        // The rows come back in the order they were appended, which the expected list below relies
        // on.
        for (const auto& row : qinglan::Table(f.paths().facec, qinglan::schemas::AC_Face()).rows())
            heights.push_back(row.real("Height"));
        QCOMPARE(heights, (std::vector<double>{3.6, 3.6, 9.0, 3.6}));
    }

    void theAddButtonsOpenTheClimateEditorAndTheRoomNames() {
        DialogFixture f;
        dialog()->show();
        for (const auto& button : {std::pair{"Button_AddCity", "Form_weather"}, {"Button_AddType", "Form_RoomName"}}) {
            // Plain pointers are used because the lambda below captures editor, and before C++20 a
            // structured binding could not be captured.
            const char *buttonName = button.first, *editor = button.second;
            bool shown = false;
            // Must be started before the click, which blocks while the editor is open. It notes
            // whether the expected form is visible and is the active modal window, then rejects it
            // so that click() can return.
            QTimer::singleShot(50, [&, editor] {
                auto* d = DialogFixture::form(editor);
                shown = d->isVisible() && QApplication::activeModalWidget() == d;
                d->reject();
            });
            child<QPushButton>(buttonName)->click();
            // The form name is printed on failure, to tell which of the two buttons did not open
            // its editor.
            QVERIFY2(shown, editor);
        }
        dialog()->hide();
    }
};

QTEST_MAIN(FormBuildingTest)
#include "form_building_test.moc"
