/*
 * Runs the Form_wall_K calculator as a user would: type or pick layers, compute the heat transfer
 * coefficient, save the construction to a library and edit it again. Helpers find widgets by
 * object name and imitate typing, and the tests check the result boxes, the layer grid, the wall
 * list and the messages. The first test is one long sequence in which later steps build on the
 * layers, layer number and walls left by earlier ones, so its blocks cannot be reordered. The
 * second covers the boxes that the air gap check box switches.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "gui/params/dialog_fixture.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormWallKTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_wall_K"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }
    static void click(const char* name) { child<QPushButton>(name)->click(); }
    static QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    // Typing, as the user does: the result box hears of it.
    static void type(const char* name, const QString& text) {
        // QLineEdit raises textEdited for user input but not for setText(), hence the emit that
        // follows.
        box(name)->setText(text);
        emit box(name)->textEdited(text);
    }
    static QStringList names() {
        auto* list = child<QListWidget>("List_wall");
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }
    static void select(const QString& name) {
        auto* list = child<QListWidget>("List_wall");
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    }
    // Stores into the layer currently shown. Moving on is left to the caller, who clicks
    // Button_Next.
    static void layer(const QString& K, const QString& mm) {
        type("Edit_K", K);
        type("Edit_Hou", mm);
        click("Button_SaveLayer");
    }

    static void fillMaterials(const DialogFixture& f) {
        // The order of these rows matters: pick() addresses materials by grid row, so 0 is 水泥砂浆, 1
        // the brick masonry and 2 石灰砂浆.
        qinglan::Table t(f.data / qinglan::files::materials, qinglan::schemas::K_material());
        for (auto [name, rho, lambda, c] : {std::tuple{"水泥砂浆", 1800.0, 0.93, 1.05},
                                            {"重砂浆砌筑粘土砖砌体", 1800.0, 0.81, 1.05}, {"石灰砂浆", 1600.0, 0.81, 1.05}}) {
            auto row = t.newRow();
            row.set("Name", std::string(name)).set("Ruo", rho).set("K", lambda).set("C", c);
            t.append(row);
        }
    }

    // Takes the material of that grid row in the picker the calculator opens.
    static void pick(int row) {
        // Armed before the click, because the picker has to be operated while it is open and
        // click() may not return until it closes. The row is captured by value since the lambda
        // runs later.
        QTimer::singleShot(50, [row] {
            auto* picker = DialogFixture::form("Form_material_Look");
            DialogFixture::child<QTableWidget>(picker, "Grid_material")->selectRow(row);
            DialogFixture::child<QPushButton>(picker, "Button_Select")->click();
        });
        click("Button_K_Look");
    }

private slots:
    void layersComputeSaveAndEditByName() {
        DialogFixture f;
        fillMaterials(f);
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 计算围护结构的传热系数"));
        QVERIFY(!box("Edit_Name")->isEnabled());
        QVERIFY(!child<QPushButton>("Button_SaveLib")->isEnabled());

        click("Button_Add");
        QVERIFY(box("Edit_Name")->isEnabled());
        QCOMPARE(box("Edit_K_X")->text(), QStringLiteral("1.0"));
        type("Edit_A1", "18.6");
        type("Edit_A2", "8.7");
        layer("0.81", "240");
        click("Button_Next");
        QVERIFY(child<QLabel>("Label_layer")->text().contains(">2<"));
        layer("0.87", "20");
        QCOMPARE(child<QTableWidget>("Grid_layer")->rowCount(), 2);
        click("Button_Compute");
        // Thickness is in millimetres and the resistances add up: 1/18.6 + 0.240/0.81 + 0.020/0.87
        // + 1/8.7 = 0.488, and 1/0.488 gives 2.05.
        QCOMPARE(box("Edit_U")->text(), QStringLiteral("2.05"));
        // Layers typed as bare numbers carry no material, so the class stays empty and the label
        // says the material is unknown, though U itself is computed.
        QCOMPARE(box("Edit_class")->text(), QString());
        QVERIFY(child<QLabel>("Label_inertia")->text().contains(QStringLiteral("材料未知")));

        type("Edit_A1", "23");
        QCOMPARE(box("Edit_U")->text(), QString());  // a changed coefficient empties the result
        type("Edit_Name", QStringLiteral("砖墙"));
        // The emptied result blocks saving until Compute has run again, even though the layers are
        // unchanged.
        f.acknowledging([&] { click("Button_SaveLib"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请首先计算传热系数！")});
        click("Button_Compute");
        click("Button_SaveLib");
        QCOMPARE(names(), QStringList{QStringLiteral("砖墙")});
        QVERIFY(!box("Edit_Name")->isEnabled());

        // A construction of picked materials gets its type class.
        click("Button_Add");
        QVERIFY(child<QLabel>("Label_layer")->text().contains(">2<"));  // Add keeps the layer number
        // Back to layer 1, so that the three picks below overwrite layers 1 and 2 and add layer 3.
        click("Button_Prev");
        type("Edit_A1", "18.6");
        type("Edit_A2", "8.7");
        // Pairs of material row and thickness in millimetres: plaster, brick, plaster.
        const std::pair<int, const char*> brick[] = {{0, "20"}, {1, "370"}, {2, "20"}};
        for (auto [row, mm] : brick) {
            pick(row);
            // The conductivity comes from the picked material, so the thickness is the one value
            // typed here.
            type("Edit_Hou", mm);
            click("Button_SaveLayer");
            click("Button_Next");
        }
        // Grid row 1 is the second layer; column 0 holds its number and column 5 the material
        // name.
        QCOMPARE(child<QTableWidget>("Grid_layer")->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(child<QTableWidget>("Grid_layer")->item(1, 5)->text(), QStringLiteral("重砂浆砌筑粘土砖砌体"));
        click("Button_Compute");
        // 1/18.6 + 0.020/0.93 + 0.370/0.81 + 0.020/0.81 + 1/8.7 = 0.672, whose inverse is 1.49. A
        // layer left over from the first wall would lower this value.
        QCOMPARE(box("Edit_U")->text(), QStringLiteral("1.49"));
        QCOMPARE(box("Edit_class")->text(), QStringLiteral("Ⅱ"));
        type("Edit_Name", QStringLiteral("370砖墙"));
        click("Button_SaveLib");
        QCOMPARE(names(), (QStringList{QStringLiteral("砖墙"), QStringLiteral("370砖墙")}));

        // Edit loads 砖墙; saving it renamed replaces it, whatever the list selects meanwhile.
        select(QStringLiteral("砖墙"));
        click("Button_Edit");
        // 23 is the coefficient in force when the wall was saved, not the 18.6 typed first.
        QCOMPARE(box("Edit_A1")->text(), QStringLiteral("23"));
        QCOMPARE(box("Edit_K")->text(), QStringLiteral("0.81"));
        QCOMPARE(child<QTableWidget>("Grid_layer")->rowCount(), 2);
        type("Edit_Name", QStringLiteral("240砖墙"));
        // Moving the selection must not redirect the save: the wall replaced is the one Edit
        // loaded, otherwise 370砖墙 would be lost here. The renamed wall then appears at the end of
        // the list.
        select(QStringLiteral("370砖墙"));
        click("Button_SaveLib");
        QCOMPARE(names(), (QStringList{QStringLiteral("370砖墙"), QStringLiteral("240砖墙")}));

        // The look-up button beside the coefficient has its own help context, 60, apart from the
        // dialog's 56.
        click("Button_A1_Look");
        QCOMPARE(f.help, 60);
        click("Button_Help");
        QCOMPARE(f.help, 56);
        click("Button_Quit");
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }

    void theAirGapBoxTakesOverFromTheLayerBoxes() {
        DialogFixture f;
        dialog()->show();
        child<QCheckBox>("CheckBox_air")->setChecked(true);
        QVERIFY(box("Edit_R_a")->isEnabled());
        QVERIFY(!box("Edit_K")->isEnabled());
        QVERIFY(!box("Edit_Hou")->isEnabled());
        // Unticking disables the air gap resistance again and leaves the correction factor box
        // usable.
        child<QCheckBox>("CheckBox_air")->setChecked(false);
        QVERIFY(!box("Edit_R_a")->isEnabled());
        QVERIFY(box("Edit_K_X")->isEnabled());
        click("Button_Prev");
        QVERIFY(child<QLabel>("Label_layer")->text().contains(">1<"));
        dialog()->hide();
    }
};

QTEST_MAIN(FormWallKTest)
#include "form_wall_k_test.moc"
