/*
 * Drives the dialog of default values for the heat transfer surfaces through its widgets and
 * checks the boxes, the status line and the stored record. The project library is filled before
 * the dialog is shown, as the K lists take their choices from it. Choosing there copies related
 * data into neighbouring boxes, OK writes a DefaultRecord, and a later showing reads that record
 * again. Both cases end with the dialog hidden.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialog_fixture.h"
#include "params/default_record.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormDefValueTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_defValue"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }
    // The joined std::string lives until the end of the full expression, so the pointer from
    // c_str() is still valid while child looks the widget up.
    static QComboBox* list(const char* field) { return child<QComboBox>((std::string("ComboBox_") + field).c_str()); }
    static QLineEdit* box(const char* field) { return child<QLineEdit>((std::string("Edit_") + field).c_str()); }

    // A window of 1500 by 1800 mm, two external walls and a roof in the project library.
    static void fillProjectLibrary(const DialogFixture& f) {
        qinglan::Table t(f.paths().prg, qinglan::schemas::Lib_Project());
        struct R {
            int TY;
            const char* name;
            double K;
            const char* type;
        };
        // TY sorts the rows by kind: 1 for the window, 3 for the walls, 5 for the roof. The two
        // walls differ in K and in type, so a test can tell which one was picked.
        for (auto r : {R{1, "双塑1500X1800", 2.3, "双层塑钢窗"}, R{3, "240砖墙", 1.96, "Ⅲ"}, R{3, "370砖墙", 1.49, "Ⅱ"},
                       R{5, "平屋面", 0.8, "Ⅳ"}}) {
            auto row = t.newRow();
            row.set("TY", int64_t(r.TY)).set("Name", std::string(r.name)).set("K", r.K).set("Type", std::string(r.type));
            if (r.TY == 1) row.set("Width", 1500.0).set("Height", 1800.0).set("Hou_glass", 5.0);
            t.append(row);
        }
    }

private slots:
    void choicesFromTheProjectLibraryAndOkStoresWhatShowsAgain() {
        DialogFixture f;
        fillProjectLibrary(f);
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 各传热面有关参数的默认值设置"));
        // One entry for each TY 3 row, in the order appended: 1.96 at index 0, 1.49 at index 1.
        QCOMPARE(list("WallK")->count(), 2);
        QCOMPARE(list("WallK")->itemText(1), QStringLiteral("1.49"));

        list("WindowSpec")->setCurrentText(QStringLiteral("双塑1500X1800"));
        // The library holds millimetres and the dialog shows metres, so 1500 becomes 1.5 and 1800
        // becomes 1.8. The glass thickness of 5 is shown unconverted.
        QCOMPARE(box("WindowWidth")->text(), QStringLiteral("1.5"));
        QCOMPARE(box("WindowHeight")->text(), QStringLiteral("1.8"));
        QCOMPARE(box("GlassThickness")->text(), QStringLiteral("5"));
        QCOMPARE(list("WindowType")->currentText(), QStringLiteral("双层塑钢窗"));

        list("WallK")->setCurrentIndex(1);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        emit list("WallK")->activated(1);
        QCOMPARE(list("WallType")->currentText(), QStringLiteral("Ⅱ"));
        // A value typed, not chosen, leaves the type as it is.
        list("WallK")->setCurrentText(QStringLiteral("1.96"));
        QCOMPARE(list("WallType")->currentText(), QStringLiteral("Ⅱ"));
        // Puts 1.49 back in place of the typed 1.96, because 1.49 is what the stored record is
        // checked for below.
        list("WallK")->setCurrentIndex(1);
        list("RoofK")->setCurrentIndex(0);
        emit list("RoofK")->activated(0);
        QCOMPARE(list("RoofType")->currentText(), QStringLiteral("Ⅳ"));
        list("InnerWallK")->setCurrentText(QStringLiteral("2"));
        child<QRadioButton>("RadioButton_InnerShade_4")->setChecked(true);
        child<QRadioButton>("RadioButton_OuterShade_2")->setChecked(true);
        child<QPushButton>("Button_OK")->click();
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));

        // Read from the file and not from the widgets, so this proves what OK wrote, including the
        // texts that the two radio buttons stand for.
        auto stored = qinglan::DefaultRecord::read(f.paths().def);
        QCOMPARE(stored.WallK, 1.49);
        QCOMPARE(stored.WallType, std::string("Ⅱ"));
        QCOMPARE(stored.WindowSpec, std::string("双塑1500X1800"));
        QCOMPARE(stored.WindowWidth, 1.5);
        QCOMPARE(stored.InnerShade, std::string("深色布帘"));
        QCOMPARE(stored.OuterShade, std::string("有外遮阳"));

        // Changes made while the dialog is hidden must not survive: the next showing brings back
        // button 4 and 1.49 from the record.
        child<QRadioButton>("RadioButton_InnerShade_1")->setChecked(true);
        list("WallK")->setCurrentText(QStringLiteral("9"));
        dialog()->show();
        QVERIFY(child<QRadioButton>("RadioButton_InnerShade_4")->isChecked());
        QCOMPARE(list("WallK")->currentText(), QStringLiteral("1.49"));
        QCOMPARE(box("WindowWidth")->text(), QStringLiteral("1.5"));
        child<QPushButton>("Button_Help")->click();
        QCOMPARE(f.help, 17);
        child<QPushButton>("Button_Cancel")->click();
    }

    void anEmptyKStopsOkAndLeavesTheFile() {
        DialogFixture f;
        auto before = qinglan::DefaultRecord::read(f.paths().def);
        dialog()->show();
        list("WallK")->setCurrentText(QString());
        f.acknowledging([&] { child<QPushButton>("Button_OK")->click(); });
        // The message quotes the refused text, here nothing between the quotes because the box was
        // emptied.
        QCOMPARE(f.messages, QStringList{QStringLiteral("'' 不是有效的数值。")});
        QVERIFY(dialog()->isVisible());
        QVERIFY(qinglan::DefaultRecord::read(f.paths().def) == before);
        child<QPushButton>("Button_Cancel")->click();
    }
};

QTEST_MAIN(FormDefValueTest)
#include "form_defvalue_test.moc"
