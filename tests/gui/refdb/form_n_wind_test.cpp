/*
 * Tests the editor of the correction factors for cold air infiltration by wind direction. The
 * cities come from the climate table, while the eight factors of a city are in a table of their
 * own, keyed by its name. Clicking a city loads its factors, and Save checks them and writes the
 * row back.
 */
#include <QLineEdit>
#include <QListWidget>

#include "gui/params/dialog_fixture.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormNWindTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_n_wind"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }

private slots:
    void aCityChosenShowsItsFactorsAndSaveStoresAllEight() {
        DialogFixture f;
        {
            // The inner block ends both Table objects before the dialog opens the same files.
            qinglan::Table climate(f.data / qinglan::files::climate, qinglan::schemas::wea());
            for (const char* city : {"哈尔滨", "乌鲁木齐"}) {
                auto row = climate.newRow();
                row.set("Province", std::string("省")).set("City", std::string(city));
                climate.append(row);
            }
            qinglan::Table n(f.data / qinglan::files::infiltration, qinglan::schemas::n_wind());
            // One of the two cities gets factors, yet both must be listed, since the list follows
            // the climate table.
            auto row = n.newRow();
            row.set("City", std::string("哈尔滨"));
            for (const char* field : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) row.set(field, 1.0);
            n.append(row);
        }
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 添加和编辑冷风渗透朝向修正系数"));
        auto* cities = child<QListWidget>("List_city");
        QCOMPARE(cities->count(), 2);
        cities->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the click is signalled by hand to load the
        // factors.
        emit cities->itemClicked(cities->item(0));
        QCOMPARE(child<QLineEdit>("Edit_city")->text(), QStringLiteral("哈尔滨"));
        QCOMPARE(child<QLineEdit>("Edit_SW")->text(), QStringLiteral("1"));

        child<QLineEdit>("Edit_N")->setText(QStringLiteral("-0.3"));
        // A negative factor is refused with a message. The corrected value is then saved outside
        // acknowledging, as no message is expected.
        f.acknowledging([&] { child<QPushButton>("Button_Save")->click(); });
        child<QLineEdit>("Edit_N")->setText(QStringLiteral("0.3"));
        child<QPushButton>("Button_Save")->click();
        QCOMPARE(f.messages, QStringList{QStringLiteral("输入数据不能为负数或为空数！")});
        auto rows = qinglan::Table(f.data / qinglan::files::infiltration, qinglan::schemas::n_wind()).rows();
        // Save updates the city's row rather than adding another: N becomes 0.3 while S keeps its
        // 1.0.
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].real("N"), 0.3);
        QCOMPARE(rows[0].real("S"), 1.0);

        child<QPushButton>("Button_Help")->click();
        QCOMPARE(f.help, 66);
        child<QPushButton>("Button_Quit")->click();
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }
};

QTEST_MAIN(FormNWindTest)
#include "form_n_wind_test.moc"
