// The menu "最近打开的工程" and the folder the project file dialogs start in,
// driven through the main window with the file dialog replaced.
#include <filesystem>

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_context.h"
#include "base/recording_reporter.h"
#include "project/project_commands.h"
#include "project/project_files.h"
#include "shell/main_window.h"
#include "store/data_dir.h"

using namespace gui;
namespace fs = std::filesystem;

// Each slot drives real windows through their menus. The hook set in initTestCase stands in for
// the file dialog, recording what was asked and giving back queued answers.
class RecentProjectsTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    // Every request made to the file dialog, oldest first. Tests read the starting folder from the
    // last one and use the count to show that no dialog appeared.
    std::vector<FileChoice> asked_;
    // Answers for coming dialogs, taken from the front. With none queued the dialog counts as
    // cancelled.
    QStringList answers_;

    QString path(const QString& name) const { return QDir(temp_.path()).filePath(name); }

    // Creates the project through a context of its own, so the application's current project stays
    // as it was and the file does not enter the recent list.
    void makeProject(const QString& file) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        qinglan::ProjectContext made{AppContext::instance().project.dataDir, {}, {}, {}};
        qinglan::RecordingReporter quiet;
        QVERIFY(qinglan::newProject(made, fs::path(file.toStdString()), quiet).ok());
    }

    void open(Form_Background& window, const QString& file) {
        // The answer must be queued before the trigger, because the hook takes it while the menu
        // action runs.
        answers_ << file;
        window.menuItem("打开(&O)")->trigger();
    }

    // The entries as the user sees them when the project menu opens.
    QList<QAction*> entries(Form_Background& window) {
        QMenu* projectMenu = window.menuBar()->actions().first()->menu();
        // Announces the menu as a user's click would, so that the entries are brought up to date
        // before they are read.
        emit projectMenu->aboutToShow();
        return window.recentMenu()->actions();
    }

private slots:
    void initTestCase() {
        // Redirects settings and data into the temporary folder before either is used, which keeps
        // the user's own settings and projects out of the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
        qputenv("QTDB_DIR", path("qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
        fileDialogHook() = [this](const FileChoice& choice) {
            asked_.push_back(choice);
            return answers_.isEmpty() ? QString() : answers_.takeFirst();
        };
    }

    void init() {
        // Runs before each test: the recent list and the last folder live in the settings and
        // would otherwise carry over. The data folder is kept, as it is prepared only once.
        QSettings(QStringLiteral("Qinglan"), QStringLiteral("qinglan")).clear();
        auto& project = AppContext::instance().project;
        project = qinglan::ProjectContext{project.dataDir, {}, {}, {}};
        asked_.clear();
    }

    void theLastEightProjectsNewestFirstMissingOnesGreyed() {
        Form_Background window;
        QVERIFY(!window.recentMenu()->menuAction()->isEnabled());  // nothing opened yet

        const QStringList names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        for (const QString& name : names) makeProject(path("p/" + name + ".QTZ"));
        for (const QString& name : names) open(window, path("p/" + name + ".QTZ"));
        open(window, path("p/e.QTZ"));  // opened again: moves to the head, not listed twice

        // The file goes after it was listed. The entry keeps its place and is only greyed.
        QFile::remove(path("p/g.QTZ"));
        QStringList shown, greyed;
        for (QAction* entry : entries(window)) {
            shown << entry->text();
            if (!entry->isEnabled()) greyed << entry->text();
        }
        // Ten projects were opened and then e again, giving e, j, i, h, g, f, d, c; b and a fall
        // off the end of the eight.
        QCOMPARE(shown, QStringList({"&1 " + path("p/e.QTZ"), "&2 " + path("p/j.QTZ"), "&3 " + path("p/i.QTZ"),
                                     "&4 " + path("p/h.QTZ"), "&5 " + path("p/g.QTZ"), "&6 " + path("p/f.QTZ"),
                                     "&7 " + path("p/d.QTZ"), "&8 " + path("p/c.QTZ")}));
        QCOMPARE(greyed, QStringList({"&5 " + path("p/g.QTZ")}));
        QVERIFY(window.recentMenu()->menuAction()->isEnabled());
    }

    void anEntryOpensItsProjectAsOpenDoes() {
        makeProject(path("q/first.QTZ"));
        makeProject(path("q/second.QTZ"));
        {
            Form_Background window;
            open(window, path("q/first.QTZ"));
            open(window, path("q/second.QTZ"));
        }
        Form_Background window;  // a later start keeps the list
        QVERIFY(!window.menuItem("另存为(&S)")->isEnabled());
        size_t dialogs = asked_.size();
        // The list is second, first, so index 1 is the project opened earlier; opening it moves it
        // to the head.
        entries(window).at(1)->trigger();
        QCOMPARE(asked_.size(), dialogs);  // no file dialog
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算QTZ3.00-[first.QTZ]"));
        QVERIFY(window.menuItem("另存为(&S)")->isEnabled());
        QCOMPARE(entries(window).at(0)->text(), "&1 " + path("q/first.QTZ"));
    }

    void fileDialogsStartInTheProjectsFolderElseTheLastOne() {
        makeProject(path("r/x.QTZ"));
        makeProject(path("s/y.QTZ"));
        Form_Background window;
        window.menuItem("打开(&O)")->trigger();  // cancelled: no folder remembered yet
        QCOMPARE(asked_.back().folder, QDir::homePath());

        open(window, path("r/x.QTZ"));
        answers_ << path("s/y.QTZ");
        window.menuItem("打开(&O)")->trigger();
        // The folder is recorded when the dialog is asked for, before its answer y.QTZ makes s the
        // current folder.
        QCOMPARE(asked_.back().folder, path("r"));  // the current project's folder
        window.menuItem("另存为(&S)")->trigger();  // cancelled
        QCOMPARE(asked_.back().folder, path("s"));

        // Drops the current project but not the settings, leaving the remembered folder as the
        // only source for the next dialog.
        AppContext::instance().project = qinglan::ProjectContext{AppContext::instance().project.dataDir, {}, {}, {}};
        window.menuItem("新建(&N)    ")->trigger();  // no project: the folder last chosen
        QCOMPARE(asked_.back().folder, path("s"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RecentProjectsTest)
#include "recent_projects_test.moc"
