/*
 * Tests the dialog that copies envelope types from the shared library into the library of the
 * project. Each kind has a page with its own pair of lists and its own buttons: taking copies the
 * selected name from the shared list to the project list, and removing takes it out of the project
 * again. A further button opens the library dialog of the kind, after which the shared list is
 * refreshed. The shared table is filled before show where a test needs entries in it.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "gui/params/dialog_fixture.h"
#include "refdb/library/envelope_library.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;
using qinglan::LibraryKind;

class FormProjectLibTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_project_Lib"); }
    static QListWidget* list(const char* role, LibraryKind kind) {
        // The widgets of a page share the role name and end in the number of the kind, so one
        // helper serves all pages.
        return DialogFixture::child<QListWidget>(dialog(), QStringLiteral("%1_%2").arg(QLatin1String(role)).arg(int(kind)).toLatin1());
    }
    static void click(const char* role, LibraryKind kind) {
        DialogFixture::child<QPushButton>(dialog(), QStringLiteral("%1_%2").arg(QLatin1String(role)).arg(int(kind)).toLatin1())->click();
    }
    static QStringList texts(QListWidget* l) {
        QStringList all;
        for (int i = 0; i < l->count(); ++i) all << l->item(i)->text();
        return all;
    }
    static void select(QListWidget* l, const QString& text) {
        l->setCurrentItem(l->findItems(text, Qt::MatchExactly).value(0));
    }

    // Two roofs and a window sharing a roof's name, in the shared library.
    static void fillShared(const DialogFixture& f) {
        qinglan::Table t(f.data / qinglan::files::library, qinglan::schemas::Lib());
        // The first element spells out the tuple, which fixes the type that the shorter braces
        // after it are converted to.
        for (auto [kind, name, K] : {std::tuple{5, "平屋面", 0.8}, {5, "坡屋面", 0.6}, {1, "平屋面", 3.0}}) {
            auto row = t.newRow();
            row.set("TY", int64_t(kind)).set("Name", std::string(name)).set("K", K).set("Type", std::string("Ⅲ"));
            t.append(row);
        }
    }

private slots:
    void takeOnceRemoveAndEachPageItsOwnKind() {
        DialogFixture f;
        fillShared(f);
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 设置本工程围护结构数据库，便于传热面数据的输入"));
        auto* pages = DialogFixture::child<QTabWidget>(dialog(), "PageControl");
        QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("屋面"));
        // The window named like the first roof must not appear here, so the lists are filtered by
        // kind and not by name alone.
        QCOMPARE(texts(list("List_lib", LibraryKind::Roof)), (QStringList{QStringLiteral("平屋面"), QStringLiteral("坡屋面")}));
        QCOMPARE(texts(list("List_lib", LibraryKind::Window)), QStringList{QStringLiteral("平屋面")});

        f.acknowledging([&] { click("Button_take", LibraryKind::Roof); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请选择屋面类型！")});
        select(list("List_lib", LibraryKind::Roof), QStringLiteral("坡屋面"));
        f.acknowledging([&] {
            click("Button_take", LibraryKind::Roof);
            click("Button_take", LibraryKind::Roof);
        });
        // Still the one message from the take without a selection, as f.messages gathers over the
        // calls. Taking the same roof twice therefore raises no message, and the project lists it
        // once.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(texts(list("List_project", LibraryKind::Roof)), QStringList{QStringLiteral("坡屋面")});
        select(list("List_lib", LibraryKind::Window), QStringLiteral("平屋面"));
        // A double click on the shared list takes the item just as the button does. Qt emits the
        // signal for real mouse input, so it is sent by hand.
        emit list("List_lib", LibraryKind::Window)->itemDoubleClicked(list("List_lib", LibraryKind::Window)->currentItem());
        QCOMPARE(texts(list("List_project", LibraryKind::Window)), QStringList{QStringLiteral("平屋面")});
        QVERIFY(texts(list("List_project", LibraryKind::ExternalWall)).isEmpty());

        select(list("List_project", LibraryKind::Roof), QStringLiteral("坡屋面"));
        click("Button_remove", LibraryKind::Roof);
        QVERIFY(texts(list("List_project", LibraryKind::Roof)).isEmpty());
        // Read from the project's own file: removing the roof left the window there.
        QCOMPARE(qinglan::libraryNames(qinglan::projectLibrary(f.paths().prg), LibraryKind::Window),
                 std::vector<std::string>{"平屋面"});
        DialogFixture::child<QPushButton>(dialog(), "Button_Help")->click();
        QCOMPARE(f.help, 42);
        DialogFixture::child<QPushButton>(dialog(), "Button_Quit")->click();
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }

    void aWindowAddedThroughTheLibraryDialogIsListedAtOnce() {
        DialogFixture f;
        dialog()->show();
        QString opened;
        // Set before the click on Button_library, which does not return until the library dialog
        // closes. The steps inside run in that modal loop.
        QTimer::singleShot(20, [&opened] {
            auto* library = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!library) return;
            opened = library->objectName();
            // A different dialog is closed at once, so the test fails on its name instead of
            // waiting for ever.
            if (opened != QStringLiteral("Form_Lib_Win")) return library->reject();
            DialogFixture::child<QPushButton>(library, "Button_Add")->click();
            // The name is left blank, so the library dialog builds it from type and size. The area
            // is typed because setText gives the box no focus to work it out.
            for (auto [box, text] : {std::pair{"Edit_Width", "1500"}, {"Edit_Height", "1800"}, {"Edit_Area", "2.7"},
                                     {"Edit_K", "3"}, {"Edit_Length", "9.9"}, {"Edit_Hou_glass", "3"}})
                DialogFixture::child<QLineEdit>(library, box)->setText(QString::fromUtf8(text));
            DialogFixture::child<QPushButton>(library, "Button_OK")->click();
            // Quit ends the modal loop and lets the click below return.
            DialogFixture::child<QPushButton>(library, "Button_Quit")->click();
        });
        click("Button_library", LibraryKind::Window);
        QCOMPARE(opened, QStringLiteral("Form_Lib_Win"));
        // The shared library started without entries here, so the new window stands alone, listed
        // without showing the project dialog again.
        QCOMPARE(texts(list("List_lib", LibraryKind::Window)), QStringList{QStringLiteral("双钢1500X1800")});
        QCOMPARE(f.status, QStringLiteral(" 设置本工程围护结构数据库，便于传热面数据的输入"));
        dialog()->hide();
    }
};

QTEST_MAIN(FormProjectLibTest)
#include "form_project_lib_test.moc"
