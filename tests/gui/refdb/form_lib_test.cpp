/*
 * Tests the four dialogs that keep the shared library of external walls, roofs, inner walls and
 * windows, one kind each. Add or Edit opens the boxes, OK stores the row and refreshes the list,
 * and Cancel drops the entry. The cases cover the texts and help numbers of each kind, the derived
 * values of a window, the confirmation before a delete and the refusal of a name already taken.
 * Nested modal windows are answered through the fixture or through a timer set beforehand.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "gui/params/dialog_fixture.h"
#include "refdb/library/envelope_library.h"

using testing_gui::DialogFixture;

class FormLibTest : public QObject {
    Q_OBJECT

    static QDialog* dialog(const char* name) { return DialogFixture::form(name); }
    template <class T>
    static T* child(QDialog* d, const char* name) { return DialogFixture::child<T>(d, name); }
    static void click(QDialog* d, const char* name) { child<QPushButton>(d, name)->click(); }
    static void type(QDialog* d, const char* box, const QString& text) { child<QLineEdit>(d, box)->setText(text); }
    static QStringList texts(QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }
    static void select(QListWidget* list, const QString& text) {
        // value(0) gives a null pointer when no item has the text, where indexing an empty list
        // would be invalid.
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
    }
    // Asks the shared library on disk, so a test can compare what was stored with what the list
    // shows.
    static std::vector<std::string> stored(const DialogFixture& f, qinglan::LibraryKind kind) {
        return qinglan::libraryNames(qinglan::sharedLibrary(f.data.path()), kind);
    }

private slots:
    void everyMemberShowsItsKindWithItsTextsAndContexts() {
        struct Member {
            const char* name;
            QString caption, status;
            int help;
        };
        DialogFixture f;
        for (const auto& m : {Member{"Form_Lib_Wall", QStringLiteral("外墙类型"), QStringLiteral(" 外墙数据输入"), 52},
                              Member{"Form_Lib_Proof", QStringLiteral("屋面类型"), QStringLiteral(" 屋面数据输入"), 55},
                              Member{"Form_Lib_Wall_in", QStringLiteral("内墙类型"), QStringLiteral(" 内墙数据输入"), 54},
                              Member{"Form_Lib_Win", QStringLiteral("外窗类型"), QStringLiteral(" 外窗数据输入"), 53}}) {
            QDialog* d = dialog(m.name);
            QVERIFY2(d, m.name);
            QCOMPARE(d->windowTitle(), m.caption);
            d->show();
            QCOMPARE(f.status, m.status);
            QVERIFY(!child<QLineEdit>(d, "Edit_Name")->isEnabled());
            click(d, "Button_Help");
            QCOMPARE(f.help, m.help);
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(d, &f1);
            // F1 leads to the same number for all four dialogs, unlike the Help button, whose
            // numbers run from 52 to 55. As the two differ, a value left by the button cannot pass
            // here.
            QCOMPARE(f.help, 35);
            // Nothing is selected, so Edit answers with a message naming the kind. The messages
            // gather in f.messages over the loop and are compared together after it.
            f.acknowledging([&] { click(d, "Button_Edit"); });
            click(d, "Button_Quit");
            QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
        }
        // The extra parentheses around a list of several strings keep the macro from splitting it
        // at the commas.
        QCOMPARE(f.messages, (QStringList{QStringLiteral("请选择外墙类型！"), QStringLiteral("请选择屋面类型！"),
                                          QStringLiteral("请选择内墙类型！"), QStringLiteral("请选择外窗类型！")}));
        // The calculator is opened through the registry.
        QDialog* wall = dialog("Form_Lib_Wall");
        QVERIFY(child<QPushButton>(wall, "Button_Lookup")->isEnabled());
        wall->show();
        QString opened;
        // Set before the click, because the click does not return while the calculator is open.
        // The timer fires inside that modal loop, notes the name and closes the window. If no
        // dialog is up, opened stays empty and the comparison fails.
        QTimer::singleShot(20, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = modal->objectName();
                modal->reject();
            }
        });
        click(wall, "Button_Lookup");
        QCOMPARE(opened, QStringLiteral("Form_wall_K"));
        QCOMPARE(f.status, QStringLiteral(" 外墙数据输入"));
        wall->hide();
    }

    void windowAddedWithItsAreaThenEditedWhileTheListStaysPut() {
        DialogFixture f;
        QDialog* d = dialog("Form_Lib_Win");
        d->show();
        click(d, "Button_Add");
        QCOMPARE(child<QLineEdit>(d, "Edit_Name")->text(), QString());
        QCOMPARE(child<QComboBox>(d, "ComboBox_Type")->currentText(), QStringLiteral("双层钢窗"));
        type(d, "Edit_Width", QStringLiteral("1500"));
        type(d, "Edit_Height", QStringLiteral("1800"));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        // Entering the area box fills it from the width and height: 1500 by 1800 mm gives 1.5 *
        // 1.8 = 2.7 square metres. The event is sent by hand, as setText moves no focus.
        QApplication::sendEvent(child<QLineEdit>(d, "Edit_Area"), &in);
        QCOMPARE(child<QLineEdit>(d, "Edit_Area")->text(), QStringLiteral("2.7"));
        type(d, "Edit_K", QStringLiteral("3"));
        type(d, "Edit_Length", QStringLiteral("9.9"));
        type(d, "Edit_Hou_glass", QStringLiteral("3"));
        click(d, "Button_OK");
        auto* list = child<QListWidget>(d, "List_Lib");
        // The name was left empty, so the stored one is built from the window type and the size in
        // millimetres.
        QCOMPARE(texts(list), QStringList{QStringLiteral("双钢1500X1800")});
        QVERIFY(list->isEnabled());

        click(d, "Button_Add");
        type(d, "Edit_Name", QStringLiteral("断桥窗"));
        child<QComboBox>(d, "ComboBox_Type")->setCurrentText(QStringLiteral("断桥铝合金窗"));
        // Edit_Hou_glass is left out on purpose of the later check: this window reads 3 there
        // after Edit, the figure typed for the first window.
        for (const char* box : {"Edit_Width", "Edit_Height", "Edit_Area", "Edit_K", "Edit_Length"})
            type(d, box, QStringLiteral("1"));
        click(d, "Button_OK");
        QCOMPARE(texts(list), (QStringList{QStringLiteral("双钢1500X1800"), QStringLiteral("断桥窗")}));

        select(list, QStringLiteral("断桥窗"));
        click(d, "Button_Edit");
        QVERIFY(!list->isEnabled());
        QCOMPARE(child<QLineEdit>(d, "Edit_Hou_glass")->text(), QStringLiteral("3"));
        // Whatever the list holds selected now, Save changes the row Edit loaded.
        select(list, QStringLiteral("双钢1500X1800"));
        type(d, "Edit_Name", QStringLiteral("断桥窗2"));
        click(d, "Button_OK");
        // The first name is unchanged and the second is renamed in place, which shows that the
        // edit did not follow the selection.
        QCOMPARE(stored(f, qinglan::LibraryKind::Window), (std::vector<std::string>{"双钢1500X1800", "断桥窗2"}));

        select(list, QStringLiteral("断桥窗2"));
        // Answering no must keep both rows. The same question answered with yes then removes the
        // one selected.
        f.answering(QStringLiteral("否"), [&] { click(d, "Button_Delete"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("确实要删除该项吗？")});
        QCOMPARE(list->count(), 2);
        select(list, QStringLiteral("断桥窗2"));
        f.answering(QStringLiteral("是"), [&] { click(d, "Button_Delete"); });
        QCOMPARE(texts(list), QStringList{QStringLiteral("双钢1500X1800")});
        d->hide();
    }

    void aWallNameTheKindHasIsRefusedAndCancelStoresNothing() {
        DialogFixture f;
        QDialog* d = dialog("Form_Lib_Wall");
        d->show();
        // The first pass stores the wall without a message, and the second meets the name already
        // there. That is why two passes leave a single message.
        for (int twice = 0; twice < 2; ++twice) {
            click(d, "Button_Add");
            type(d, "Edit_Name", QStringLiteral("370砖墙"));
            type(d, "Edit_K", QStringLiteral("1.49"));
            f.acknowledging([&] { click(d, "Button_OK"); });
        }
        QCOMPARE(f.messages, QStringList{QStringLiteral("已有名称为“370砖墙”的外墙，请输入其它名称！")});
        // After the refusal the entry is still open for another name. Cancel closes it, and the
        // library keeps the one wall from the first pass.
        QVERIFY(child<QLineEdit>(d, "Edit_Name")->isEnabled());
        click(d, "Button_Cancel");
        QVERIFY(!child<QLineEdit>(d, "Edit_Name")->isEnabled());
        QCOMPARE(stored(f, qinglan::LibraryKind::ExternalWall), std::vector<std::string>{"370砖墙"});
        d->hide();
    }
};

QTEST_MAIN(FormLibTest)
#include "form_lib_test.moc"
