// Another project made current through the main window's Open: every dialog
// that showed the first project shows the second one's data or its first
// state, never what was typed or loaded before.
#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "app/qinglan_dialog.h"
#include "base/numbers.h"
#include "gui/params/dialog_fixture.h"
#include "params/default_record.h"
#include "project/interchange.h"
#include "project/project_commands.h"
#include "shell/command_table.h"
#include "surfaces/form_input.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

const QString typed = QStringLiteral("777.5");

std::vector<gui::QinglanDialog*> projectDialogs() {
    std::vector<gui::QinglanDialog*> dialogs;
    for (const auto& name : gui::startupOrder())
        if (auto* d = qobject_cast<gui::QinglanDialog*>(gui::formInstance(name))) dialogs.push_back(d);
    return dialogs;
}

std::vector<QLineEdit*> boxesOf(QWidget* dialog) {
    std::vector<QLineEdit*> boxes;
    for (auto* box : dialog->findChildren<QLineEdit*>())
        if (box->window() == dialog && !box->isReadOnly()) boxes.push_back(box);
    return boxes;
}

QString nameOf(QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty() && w->parentWidget()) name = w->parentWidget()->objectName();
    return w->window()->objectName() + "/" + name;
}

}  // namespace

class ProjectSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void everyBoxShowsTheNewProjectOrItsFirstState() {
        DialogFixture f;
        RecordingReporter quiet;
        auto& app = gui::AppContext::instance();
        const auto second = f.work / "second.QTZ";
        QVERIFY(newProject(app.project, second, quiet).ok());
        std::ifstream in(std::string(QINGLAN_TEST_SOURCE_DIR) + "/samples/office.json");
        std::stringstream json;
        json << in.rdbuf();
        QVERIFY(importProject(app.project, f.work / "first.QTZ", json.str(), quiet).ok());
        QVERIFY(gui::openProjectFile(nullptr, QString::fromStdString((f.work / "first.QTZ").string())));

        // The first project: its room 1001 shown, then every box of every dialog typed over.
        auto* input = DialogFixture::form<gui::Form_Input>("Form_Input");
        f.acknowledging([&] {
            input->show();
            input->showRoomNumber(QStringLiteral("1001"));
        });
        QCOMPARE(DialogFixture::child<QLineEdit>(input, "Edit_height")->text(), QStringLiteral("3.9"));
        input->hide();
        for (auto* dialog : projectDialogs()) {
            f.acknowledging([&] { dialog->show(); });
            for (auto* box : boxesOf(dialog)) box->setText(typed);
            dialog->hide();
        }

        QVERIFY(gui::openProjectFile(nullptr, QString::fromStdString(second.string())));
        for (auto* dialog : projectDialogs()) {
            f.acknowledging([&] { dialog->show(); });
            for (auto* box : boxesOf(dialog)) QVERIFY2(box->text() != typed, qPrintable(nameOf(box)));
            dialog->hide();
        }

        // The input dialog of the second, empty project: no room, no room of the first.
        f.acknowledging([&] { input->show(); });
        QCOMPARE(DialogFixture::child<QLineEdit>(input, "Edit_RoomNo")->text(), QStringLiteral("1000"));
        QCOMPARE(DialogFixture::child<QListWidget>(input, "List_room")->count(), 0);
        for (const char* box : {"Edit_length", "Edit_width", "Edit_height", "Edit_temperature"})
            QVERIFY2(DialogFixture::child<QLineEdit>(input, box)->text().isEmpty(), box);
        QVERIFY(DialogFixture::child<QComboBox>(input, "ComboBox_RoomName")->currentText().isEmpty());
        // A room typed now takes the second project's defaults, not the first's boxes.
        input->showRoomNumber(QStringLiteral("1001"));
        const auto defaults = DefaultRecord::read(f.paths().def);
        QCOMPARE(DialogFixture::child<QLineEdit>(input, "Edit_temperature")->text(),
                 QString::fromStdString(formatGeneral(defaults.DesignTemp)));
        QVERIFY(DialogFixture::child<QLineEdit>(input, "Edit_length")->text().isEmpty());
        input->hide();
    }
};

QTEST_MAIN(ProjectSwitchTest)
#include "project_switch_test.moc"
