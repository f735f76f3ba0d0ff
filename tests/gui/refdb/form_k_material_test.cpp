/*
 * Tests the editor of building materials and the picker that looks them up. In the editor, Add or
 * Edit opens the boxes, OK checks them and writes the row to the materials table, and the list
 * shows the names stored. The picker is tried without a selection. Results are read both from the
 * widgets and from a freshly opened table.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "gui/params/dialog_fixture.h"
#include "refdb/form_material_look.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormKMaterialTest : public QObject {
    Q_OBJECT

    static QDialog* editor() { return DialogFixture::form("Form_K_material"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(editor(), name); }
    static void click(const char* name) { child<QPushButton>(name)->click(); }
    static QStringList names() {
        auto* list = child<QListWidget>("List_material");
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }

private slots:
    void addThenEditTheLoadedRowWithTheListLocked() {
        DialogFixture f;
        editor()->show();
        QCOMPARE(f.status, QStringLiteral(" 添加和编辑建筑材料热物理性能参数数据"));
        // The boxes stay closed until Add or Edit starts an entry.
        QVERIFY(!child<QLineEdit>("Edit_Name")->isEnabled());
        click("Button_Add");
        child<QLineEdit>("Edit_Name")->setText(QStringLiteral("聚苯板"));
        child<QLineEdit>("Edit_Ruo")->setText("30");
        child<QLineEdit>("Edit_K")->setText("0.042");
        // Edit_C is still empty, so OK refuses. The three typed values remain, and filling in the
        // last box is enough for the next OK.
        f.acknowledging([&] { click("Button_OK"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("输入数据不能为空！")});
        child<QLineEdit>("Edit_C")->setText("1.38");
        click("Button_OK");
        QCOMPARE(names(), QStringList{QStringLiteral("聚苯板")});
        // A successful save ends the entry, so there is nothing left for OK to store.
        QVERIFY(!child<QPushButton>("Button_OK")->isEnabled());

        child<QListWidget>("List_material")->setCurrentRow(0);
        click("Button_Edit");
        // While a row is being edited the list is locked, so the user cannot move to another row
        // before saving.
        QVERIFY(!child<QListWidget>("List_material")->isEnabled());
        QCOMPARE(child<QLineEdit>("Edit_K")->text(), QStringLiteral("0.042"));
        child<QLineEdit>("Edit_K")->setText("0.041");
        click("Button_OK");
        auto rows = qinglan::Table(f.data / qinglan::files::materials, qinglan::schemas::K_material()).rows();
        // Still one row: saving after Edit replaces the loaded row instead of appending a second
        // one.
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].real("K"), 0.041);
        click("Button_Help");
        QCOMPARE(f.help, 57);
        click("Button_Quit");
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }

    void selectingWithoutARowTakesNothing() {
        DialogFixture f;
        // Fetched by its own class rather than as a plain QDialog, because picked() is needed to
        // see that nothing was taken.
        auto* picker = DialogFixture::form<gui::Form_material_Look>("Form_material_Look");
        picker->show();
        QCOMPARE(f.status, QStringLiteral(" 查询建筑材料热物理性能参数"));
        DialogFixture::child<QPushButton>(picker, "Button_Select")->click();
        QVERIFY(!picker->picked());
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }
};

QTEST_MAIN(FormKMaterialTest)
#include "form_k_material_test.moc"
