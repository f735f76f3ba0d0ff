/*
 * Exercises the Form_weather editor against a small climate table written before the dialog is
 * shown. The tests choose a province and a city, load, add, save and delete rows, and compare the
 * lists and boxes; the saving test also reopens the tables on disk. Value boxes are reached by
 * field name, so the field order and the set of required fields come from the climate table code
 * instead of being repeated here. Keyboard handling has its own test, which needs a truly active
 * window.
 */
#include <QLineEdit>
#include <QListWidget>

#include "gui/params/dialog_fixture.h"
#include "refdb/climate/climate_table.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormWeatherTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_weather"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }
    static QLineEdit* box(std::string_view field) {
        // The joined string is a temporary that lives until the end of this statement, which is
        // long enough for the lookup by name.
        return child<QLineEdit>(("Edit_" + std::string(field)).c_str());
    }
    static void click(const char* name) { child<QPushButton>(name)->click(); }
    static QStringList texts(QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }
    static void select(QListWidget* list, const QString& text) {
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
    }

    // 浙江 with 杭州 (Tdn -5) and 宁波, 江苏 with 南京.
    static void fillClimate(const DialogFixture& f) {
        qinglan::Table t(f.data / qinglan::files::climate, qinglan::schemas::wea());
        // 浙江 stands in the first and third rows with 江苏 between, so the province list has to merge
        // rows that are not neighbours and keep the order of first appearance.
        for (auto [province, city] : {std::pair{"浙江", "杭州"}, {"江苏", "南京"}, {"浙江", "宁波"}}) {
            auto row = t.newRow();
            row.set("Province", std::string(province)).set("City", std::string(city));
            // The loop gives every box field 2.0 first; the two exceptions on the next line must
            // come after it, or they would be overwritten.
            for (auto field : qinglan::climateBoxOrder()) row.set(field, 2.0);
            row.set("Tdn", -5.0).clear("Txm");
            t.append(row);
        }
    }

private slots:
    void showListsProvincesAndTheCitiesOfTheFirstAndEditLoadsARow() {
        DialogFixture f;
        fillClimate(f);
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 添加和编辑气象参数"));
        QCOMPARE(texts(child<QListWidget>("List_province")), (QStringList{QStringLiteral("浙江"), QStringLiteral("江苏")}));
        QCOMPARE(child<QLineEdit>("Edit_province")->text(), QStringLiteral("浙江"));
        QCOMPARE(texts(child<QListWidget>("List_city")), (QStringList{QStringLiteral("杭州"), QStringLiteral("宁波")}));

        // Showing the dialog picks the first province but no city, so Edit has nothing to load
        // yet.
        f.acknowledging([&] { click("Button_Edit"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请选择城市名称！")});
        select(child<QListWidget>("List_city"), QStringLiteral("杭州"));
        click("Button_Edit");
        QCOMPARE(child<QLineEdit>("Edit_city")->text(), QStringLiteral("杭州"));
        // The stored -5.0 is shown without decimals, and the cleared Txm as an empty box rather
        // than 0.
        QCOMPARE(box("Tdn")->text(), QStringLiteral("-5"));
        QCOMPARE(box("Txm")->text(), QString());

        // Selecting in code does not raise itemClicked, so the signal is emitted as well to make
        // the dialog follow the new province.
        child<QListWidget>("List_province")->item(1)->setSelected(true);
        emit child<QListWidget>("List_province")->itemClicked(child<QListWidget>("List_province")->item(1));
        QCOMPARE(child<QLineEdit>("Edit_province")->text(), QStringLiteral("江苏"));
        QCOMPARE(texts(child<QListWidget>("List_city")), QStringList{QStringLiteral("南京")});

        click("Button_Help");
        QCOMPARE(f.help, 33);
        click("Button_Quit");
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }

    void addAndSaveANewCityWithNegativeValues() {
        DialogFixture f;
        fillClimate(f);
        dialog()->show();
        click("Button_Add");
        // Add empties the city and its values but keeps the province, so a new city goes under the
        // one being viewed.
        QCOMPARE(child<QLineEdit>("Edit_city")->text(), QString());
        QCOMPARE(box("Bw")->text(), QString());
        QCOMPARE(child<QLineEdit>("Edit_province")->text(), QStringLiteral("浙江"));

        child<QLineEdit>("Edit_city")->setText(QStringLiteral("温州"));
        // Fields that are not required stay empty, which lets the saved row be checked for a blank
        // Twm further down.
        for (auto field : qinglan::climateBoxOrder())
            if (qinglan::climateValueRequired(field)) box(field)->setText(QStringLiteral("1.5"));
        // One required box is emptied again, and that alone is enough for the save to be refused.
        box("Tdn")->setText(QString());
        f.acknowledging([&] { click("Button_Save"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("输入数据不能为负数或为空数！")});

        // A negative value is accepted for Tdn. The other boxes still hold what was entered, since
        // a refused save does not clear them.
        box("Tdn")->setText(QStringLiteral("-12"));
        click("Button_Save");
        QCOMPARE(texts(child<QListWidget>("List_city")),
                 (QStringList{QStringLiteral("杭州"), QStringLiteral("宁波"), QStringLiteral("温州")}));
        // Opened afresh from the file, so this checks what was stored and not what the dialog
        // displays. The new city is the last row.
        auto rows = qinglan::Table(f.data / qinglan::files::climate, qinglan::schemas::wea()).rows();
        QCOMPARE(rows.back().real("Tdn"), -12.0);
        QVERIFY(rows.back().isEmpty("Twm"));
        // fillClimate wrote nothing to this table, so its single row comes from saving the city: a
        // new city also receives a wind row, with SW at 1.0.
        auto wind = qinglan::Table(f.data / qinglan::files::infiltration, qinglan::schemas::n_wind()).rows();
        QCOMPARE(wind.size(), size_t(1));
        QCOMPARE(wind[0].real("SW"), 1.0);
        dialog()->hide();
    }

    void enterMovesToTheNextBoxAndLeavingTheCityLoadsItsRow() {
        DialogFixture f;
        fillClimate(f);
        dialog()->show();
        // Without an active window focusWidget() returns null, and the focus check below could not
        // succeed.
        QApplication::setActiveWindow(dialog());
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        box("Bw")->setFocus();
        QTest::keyClick(box("Bw"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box("Dj"));
        // Return often triggers a dialog's default button; here it must move the focus and leave
        // the dialog open.
        QVERIFY(dialog()->isVisible());

        click("Button_Add");
        // 宁波 has a row under the current province, so leaving the box loads it: the 2.0 from
        // fillClimate shows up as 2.
        child<QLineEdit>("Edit_city")->setText(QStringLiteral("宁波"));
        DialogFixture::leave(child<QLineEdit>("Edit_city"));
        QCOMPARE(box("Vdm")->text(), QStringLiteral("2"));
        child<QLineEdit>("Edit_city")->setText(QStringLiteral("温州"));
        // 温州 has no row, so leaving the city box must not touch the 7 already typed.
        box("Vdm")->setText(QStringLiteral("7"));
        DialogFixture::leave(child<QLineEdit>("Edit_city"));
        QCOMPARE(box("Vdm")->text(), QStringLiteral("7"));
        dialog()->hide();
    }

    void deleteAsksAndKeepsTheProvinceListed() {
        DialogFixture f;
        fillClimate(f);
        dialog()->show();
        child<QListWidget>("List_province")->item(1)->setSelected(true);
        emit child<QListWidget>("List_province")->itemClicked(child<QListWidget>("List_province")->item(1));
        select(child<QListWidget>("List_city"), QStringLiteral("南京"));
        f.answering(QStringLiteral("否"), [&] { click("Button_Delete"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("确实要删除该城市气象参数吗？")});
        QCOMPARE(texts(child<QListWidget>("List_city")), QStringList{QStringLiteral("南京")});

        select(child<QListWidget>("List_city"), QStringLiteral("南京"));
        // 南京 is the one city of 江苏. Deleting it empties the city list, yet the province remains
        // listed.
        f.answering(QStringLiteral("是"), [&] { click("Button_Delete"); });
        QVERIFY(texts(child<QListWidget>("List_city")).isEmpty());
        QCOMPARE(texts(child<QListWidget>("List_province")), (QStringList{QStringLiteral("浙江"), QStringLiteral("江苏")}));
        dialog()->hide();
    }
};

QTEST_MAIN(FormWeatherTest)
#include "form_weather_test.moc"
