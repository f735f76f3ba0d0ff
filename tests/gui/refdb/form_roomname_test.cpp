/*
 * Drives the form registered as Form_RoomName from outside, through widgets looked up by object
 * name. A test creates a DialogFixture, writes rows into the room name table under its data
 * folder, shows the dialog and then clicks buttons. The outcome is read back from the two lists,
 * the edit boxes and what the fixture recorded as status, messages and help context. The rows are
 * written before show(), since the lists are compared right after it.
 */
#include <QLineEdit>
#include <QListWidget>

#include "gui/params/dialog_fixture.h"
#include "store/catalogue.h"
#include "store/table.h"

using testing_gui::DialogFixture;

class FormRoomNameTest : public QObject {
    Q_OBJECT

    static QDialog* dialog() { return DialogFixture::form("Form_RoomName"); }
    template <class T>
    static T* child(const char* name) { return DialogFixture::child<T>(dialog(), name); }
    static void click(const char* name) { child<QPushButton>(name)->click(); }
    static QStringList texts(QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
        return all;
    }
    static void chooseType(int row) {
        // Setting a row in code does not raise itemClicked, so the signal is sent by hand. The row
        // must exist, because item() returns null outside the list.
        auto* list = child<QListWidget>("List_building");
        emit list->itemClicked(list->item(row));
    }
    static void selectName(const QString& name) {
        auto* list = child<QListWidget>("List_room");
        // value(0) gives a null pointer when nothing matches, instead of reading past the end of
        // an empty result.
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    }

    // Type A with 办公室 and 会议室, then type B with 客房.
    static void fillNames(const DialogFixture& f) {
        qinglan::Table t(f.data / qinglan::files::roomNames, qinglan::schemas::RoomName());
        // The first entry fixes the element type as std::pair, which lets the later ones be plain
        // braces.
        for (auto [building, name] : {std::pair{"A", "办公室"}, {"A", "会议室"}, {"B", "客房"}}) {
            auto row = t.newRow();
            row.set("Building", std::string(building)).set("RoomName", std::string(name));
            t.append(row);
        }
    }

private slots:
    void choosingATypeListsItsNamesAndEditCopiesTheSelectedName() {
        DialogFixture f;
        fillNames(f);
        dialog()->show();
        QCOMPARE(f.status, QStringLiteral(" 编辑房间名称数据库，便于房间名称的输入"));
        QCOMPARE(texts(child<QListWidget>("List_building")), (QStringList{"A", "B"}));
        // The two rows of type A share one entry, so row 1 is B.
        chooseType(1);
        QCOMPARE(child<QLineEdit>("Edit_building")->text(), QStringLiteral("B"));
        QCOMPARE(texts(child<QListWidget>("List_room")), QStringList{QStringLiteral("客房")});

        selectName(QStringLiteral("客房"));
        // The name stays selected while the type is emptied, so the message is about the missing
        // type and not the name.
        child<QLineEdit>("Edit_building")->clear();
        f.acknowledging([&] { click("Button_Edit"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请输入建筑类型！")});
        chooseType(0);
        selectName(QStringLiteral("会议室"));
        click("Button_Edit");
        QCOMPARE(child<QLineEdit>("Edit_room")->text(), QStringLiteral("会议室"));
        // Cancel empties the name box but leaves the type, here A, in place.
        click("Button_Cancel");
        QCOMPARE(child<QLineEdit>("Edit_room")->text(), QString());
        QCOMPARE(child<QLineEdit>("Edit_building")->text(), QStringLiteral("A"));

        // The button and the F1 key lead to different help contexts, 65 and 35.
        click("Button_Help");
        QCOMPARE(f.help, 65);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(dialog(), &f1);
        QCOMPARE(f.help, 35);
        click("Button_Quit");
        QCOMPARE(f.status, QStringLiteral(" 青岚空调负荷计算"));
    }

    void saveAddsANameToItsGroupAndDeleteAsksFirst() {
        DialogFixture f;
        fillNames(f);
        dialog()->show();
        click("Button_Add");
        child<QLineEdit>("Edit_building")->setText(QStringLiteral("A"));
        child<QLineEdit>("Edit_room")->setText(QStringLiteral("门厅"));
        click("Button_OK");
        QCOMPARE(texts(child<QListWidget>("List_room")),
                 (QStringList{QStringLiteral("办公室"), QStringLiteral("会议室"), QStringLiteral("门厅")}));
        // A was already listed, so saving a third name under it adds no second A.
        QCOMPARE(texts(child<QListWidget>("List_building")), (QStringList{"A", "B"}));

        selectName(QStringLiteral("办公室"));
        f.answering(QStringLiteral("否"), [&] { click("Button_Delete"); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("确实要删除该房间名称吗？")});
        QCOMPARE(texts(child<QListWidget>("List_room")).size(), 3);
        // The name is selected again, so the second attempt does not depend on the selection
        // surviving the refusal.
        selectName(QStringLiteral("办公室"));
        f.answering(QStringLiteral("是"), [&] { click("Button_Delete"); });
        QCOMPARE(texts(child<QListWidget>("List_room")), (QStringList{QStringLiteral("会议室"), QStringLiteral("门厅")}));
        dialog()->hide();
    }
};

QTEST_MAIN(FormRoomNameTest)
#include "form_roomname_test.moc"
