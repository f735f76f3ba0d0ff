// The main window's command states and its project commands, driven through
// the window with the file dialog replaced.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/qinglan_dialog.h"
#include "base/recording_reporter.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"
#include "project/interchange.h"
#include "project/project_commands.h"
#include "project/project_files.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "shell/project_overview_panel.h"
#include "store/data_dir.h"
#include "widgets/elided_label.h"

using namespace gui;
namespace fs = std::filesystem;

namespace {

// Stands in for the dialogs this test opens, so that it depends on no other dialog.
class FakeForm : public QinglanDialog {
public:
    FakeForm(const DialogInfo& info, QWidget* parent) : QinglanDialog(info, parent) {}
    // One counter for all fake forms, whatever their name; a test that reads it must set it to
    // zero first.
    static inline int shown = 0;

protected:
    void reload() override { ++shown; }
};

// Registers a fake under the form's name, in place of any factory already there. The info is
// captured by value because the factory runs long after this function has returned.
void fake(const char* name, const char* caption, const char* status) {
    DialogInfo info{caption, status, 0, 1};
    formFactories()[name] = [info](QWidget* p) { return new FakeForm(info, p); };
}

// Runs `act`, which opens a modal window, and hands that window to `answer` once it is up.
void whileModal(const std::function<void()>& act, const std::function<void(QWidget*)>& answer) {
    // Set before `answer` is called, because the answer may run events itself and the timer would
    // then fire again for the same window. It also keeps later ticks from answering twice.
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !answered) {
            answered = true;
            answer(modal);
        }
    });
    // Started before `act`, which blocks in the modal window's event loop; the timer fires from
    // inside that loop.
    poll.start(10);
    act();
    // Fails when `act` returned without a modal window being seen. QVERIFY leaves only this
    // helper, so the calling test goes on and its own comparisons still run.
    QVERIFY(answered);
}

// Closes a message box with its first button and returns its text, read before the click. For
// another kind of window it returns an empty string and leaves that window open.
QString messageOf(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return {};
    QString text = box->text();
    box->buttons().first()->click();
    return text;
}

}  // namespace

// Tests put the file names to be chosen into answers_, trigger a command, and look in asked_ for
// what the file dialog was asked. The project lives in the application-wide context, so init() has
// to reset it.
class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    std::vector<FileChoice> asked_;
    QStringList answers_;

    QString path(const QString& name) const { return QDir(temp_.path()).filePath(name); }
    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("QTDB_DIR", path("qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
        fake("Form_rotate", "旋转建筑物方向", " 旋转建筑物方向");
        fake("Form_Output", "输出空调冷负荷到文本文件", " 输出空调负荷计算结果到文本文件");
        fake("Form_weather", "添加气象参数", " 添加和编辑气象参数");
        // Leaves one command without a form, so that the start-up test can see 修改外墙数据 disabled on
        // any state of the registry.
        formFactories().erase("Form_chg_wall");
        // Replaces the file dialog: records the request and hands out the next prepared name. With
        // no name left it returns an empty string, which the commands take as cancelled.
        fileDialogHook() = [this](const FileChoice& choice) {
            asked_.push_back(choice);
            return answers_.isEmpty() ? QString() : answers_.takeFirst();
        };
    }

    // QtTest calls this before each test. The data directory prepared once in initTestCase() is
    // kept, and the rest of the project is emptied so that no test starts with the project of
    // another.
    void init() {
        auto& project = AppContext::instance().project;
        project = qinglan::ProjectContext{project.dataDir, {}, {}, {}};
        asked_.clear();
        answers_.clear();
    }

    void startUpEnablesOnlyTheAlwaysCommandsWhoseFormsExist() {
        Form_Background window;
        // Without a project the title has a blank before QTZ; with a project open, as in the later
        // tests, it has none.
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算 QTZ3.00-[无名字]"));
        QVERIFY(window.menuItem("新建(&N)    ")->isEnabled());
        QVERIFY(window.menuItem("打开(&O)")->isEnabled());
        QVERIFY(!window.menuItem("另存为(&S)")->isEnabled());
        QVERIFY(!window.menuItem("建筑物概况(&B)")->isEnabled());
        QVERIFY(!window.toolButton("输出")->isEnabled());
        // In these two menus the commands do not wait for a project: each is enabled exactly when
        // its form is registered. The expectation is computed, so it stays true when a form is
        // added.
        for (const auto& item : menuItems())
            if (item.menu == "数据编辑(&E)" || item.menu == "基础数据库(&D)")
                QVERIFY2(window.menuItem(item.caption)->isEnabled() == formExists(item.form), qPrintable(item.caption));
        QVERIFY(window.menuItem("旋转建筑物方向(&O)")->isEnabled());
        QVERIFY(!window.menuItem("修改外墙数据(&W)")->isEnabled());
        QVERIFY(window.toolButton("气象参数")->isEnabled());
        for (const char* library : {"外墙(&L)", "屋面(&P)", "内墙(&I)", "外窗(&W)", "冷风渗透朝向修正系数(&N)"})
            QVERIFY2(window.menuItem(library)->isEnabled(), library);
    }

    void menusHoldTheirItemsAndSeparatorsInOrder() {
        Form_Background window;
        QStringList menus, fileMenu;
        for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus, QStringList({"项目管理(&F)", "系统参数(&M)", "数据输入", "数据编辑(&E)", "冷负荷计算",
                                     "热负荷计算", "基础数据库(&D)", "帮助(&H)"}));
        // Separators are written as "-", so the comparison covers their places as well as the
        // order of the items.
        for (QAction* item : window.menuBar()->actions().first()->menu()->actions())
            fileMenu << (item->isSeparator() ? QString("-") : item->text());
        QCOMPARE(fileMenu, QStringList({"新建(&N)    ", "打开(&O)", "导入gbXML建筑模型…", "-", "另存为(&S)", "最近打开的工程", "-", "退出(&X)"}));
    }

    // The editing commands are enabled without a project, so the refusal has to come when they are
    // triggered: a message box appears and no form is loaded.
    void dataEditingIsRefusedUntilAProjectIsCurrent() {
        Form_Background window;
        FakeForm::shown = 0;
        QString message;
        whileModal([&] { window.menuItem("旋转建筑物方向(&O)")->trigger(); },
                   [&](QWidget* modal) { message = messageOf(modal); });
        QCOMPARE(message, QString("请先新建或打开工程项目！"));
        QCOMPARE(FakeForm::shown, 0);

        // The overview names the first inputs without links, and a link to a dialog is refused the same way.
        QVERIFY(!window.overview()->text()->text().contains(QStringLiteral("<a ")));
        // Emptied so that the second comparison cannot pass on the text of the first box.
        message.clear();
        // The signal is emitted directly because the overview has no link to click in this state.
        whileModal([&] { emit window.overview()->text()->linkActivated(QStringLiteral("Form_Building")); },
                   [&](QWidget* modal) { message = messageOf(modal); });
        QCOMPARE(message, QString("请先新建或打开工程项目！"));
        QCOMPARE(FakeForm::shown, 0);
    }

    void newMakesTheProjectCurrentAndEnablesTheProjectCommands() {
        Form_Background window;
        // The name must be waiting before the command is triggered, since the replaced dialog
        // takes it during trigger().
        answers_ << path("new/office.QTZ");
        QDir().mkpath(path("new"));
        window.menuItem("新建(&N)    ")->trigger();

        // Checked before asked_[0] is read: a failed QCOMPARE leaves the test, so the index is
        // valid below.
        QCOMPARE(asked_.size(), size_t(1));
        QCOMPARE(asked_[0].title, QString("新建工程项目文件"));
        QVERIFY(asked_[0].save);
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算QTZ3.00-[office.QTZ]"));
        // All eleven files take their names from the chosen one without its extension: office
        // gives officesys.dat and officePRG.DB.
        for (const char* file : {"office.QTZ", "officedef.dat", "officesys.dat", "officefac.dat", "officerom.dat",
                                 "officefacec.DB", "officeAdd.DB", "officeLA.DB", "officeHAC.DB", "officeH.DB",
                                 "officePRG.DB"})
            QVERIFY2(exists(QString("new/") + file), file);

        QVERIFY(window.menuItem("另存为(&S)")->isEnabled());
        QCOMPARE(window.menuItem("建筑物概况(&B)")->isEnabled(), formExists("Form_Building"));
        // The result button leads to its dialog before a cooling run; its menu item waits for one.
        QVERIFY(window.toolButton("输出")->isEnabled());
        QVERIFY(!window.menuItem("输出冷负荷结果到文本文件(&T)")->isEnabled());
        // Reports a finished cooling run without calculating anything. The cooling output opens
        // and the heating output must stay closed.
        AppContext::instance().reached(RunState::CoolingRun);
        QVERIFY(window.menuItem("输出冷负荷结果到文本文件(&T)")->isEnabled());
        QVERIFY(!window.menuItem("输出采暖热负荷结果到文本文件(&X)")->isEnabled());
    }

    // Opened with its own cooling and heating results, a project offers their outputs as a run does.
    void aComputedProjectOpensWithItsOutputsEnabled() {
        QDir().mkpath(path("computed"));
        auto& project = AppContext::instance().project;
        qinglan::RecordingReporter quiet;
        std::ifstream in(std::filesystem::path(QINGLAN_TEST_SOURCE_DIR) / "samples" / "office.json");
        std::stringstream sample;
        sample << in.rdbuf();
        const fs::path file = path("computed/office.QTZ").toStdString();
        // The results are made without a window: the sample is imported to the file, opened from
        // it, and then calculated for cooling and space heating.
        QVERIFY(qinglan::importProject(project, file, sample.str(), quiet).ok());
        QVERIFY(qinglan::openProject(project, file, quiet).ok());
        qinglan::PlaceChoice place;
        QVERIFY(qinglan::runCoolingCalculation(project, qinglan::CoolingRunOptions{}, place, quiet));
        QVERIFY(qinglan::runHeatLoad(project, qinglan::HeatRunKind::SpaceHeating, qinglan::HeatRunOptions{}, quiet));
        // The project is dropped from memory before the window exists, so the enabled outputs can
        // only come from opening the file again.
        project = qinglan::ProjectContext{project.dataDir, {}, {}, {}};

        Form_Background window;
        answers_ << path("computed/office.QTZ");
        window.menuItem("打开(&O)")->trigger();
        QCOMPARE(window.menuItem("逐时冷负荷柱状图(&B)")->isEnabled(), formExists("Form_analyse"));
        QCOMPARE(window.menuItem("输出冷负荷结果到文本文件(&T)")->isEnabled(), formExists("Form_Output"));
        QCOMPARE(window.menuItem("输出采暖热负荷结果到文本文件(&X)")->isEnabled(), formExists("Form_Output_H"));
        // The run above was of the space heating kind, and its results must not enable the output
        // of the air-conditioning kind.
        QVERIFY2(!window.menuItem("输出空调热负荷结果到文本文件(&T)")->isEnabled(), "no AC heat run was made");
    }

    void openAndSaveAsGoThroughTheirDialogs() {
        QDir().mkpath(path("open"));
        // Made in a context of its own, so the application still has no current project when the
        // window opens the file.
        qinglan::ProjectContext made{AppContext::instance().project.dataDir, {}, {}, {}};
        qinglan::RecordingReporter quiet;
        QVERIFY(qinglan::newProject(made, fs::path(path("open/a.QTZ").toStdString()), quiet).ok());

        Form_Background window;
        answers_ << path("open/a.QTZ");
        window.menuItem("打开(&O)")->trigger();
        QCOMPARE(asked_.back().title, QString("打开工程项目文件"));
        QVERIFY(!asked_.back().save);
        QVERIFY(asked_.back().filter.contains("*.QTZ") && asked_.back().filter.contains("*.qtz"));
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算QTZ3.00-[a.QTZ]"));
        QVERIFY(window.menuItem("另存为(&S)")->isEnabled());

        answers_ << path("open/b.QTZ");
        window.menuItem("另存为(&S)")->trigger();
        QCOMPARE(asked_.back().title, QString("另存为"));
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算QTZ3.00-[b.QTZ]"));
        QVERIFY(exists("open/b.QTZ") && exists("open/bsys.dat") && exists("open/bPRG.DB"));
        // After saving under a new name, work goes on in the copy: the current paths must point to
        // b's files and no longer to a's.
        QCOMPARE(QString::fromStdString(AppContext::instance().project.paths.sys.string()), path("open/bsys.dat"));
    }

    void cancelledDialogsChangeNothing() {
        Form_Background window;
        window.show();
        window.menuItem("新建(&N)    ")->trigger();  // no answer: cancelled
        QCOMPARE(window.windowTitle(), QString("青岚空调负荷计算 QTZ3.00-[无名字]"));
        QVERIFY(!window.menuItem("另存为(&S)")->isEnabled());

        QString whileShown;
        // The status is read while the dialog is up, because it goes back to the idle text once
        // the dialog is left. reject() ends the modal loop so that trigger() returns.
        whileModal([&] { window.toolButton("气象参数")->trigger(); },
                   [&](QWidget* modal) {
                       whileShown = window.panel(0)->text();
                       qobject_cast<QDialog*>(modal)->reject();
                   });
        QCOMPARE(whileShown, QString(" 添加和编辑气象参数"));
        QCOMPARE(window.panel(0)->text(), AppContext::idleStatus());
    }

    void aLongStatusTextWidensPanelZeroThenIsShortenedInTheMiddle() {
        Form_Background window;
        window.resize(1000, 600);
        window.show();
        // Widths are final only after the window has been laid out on screen, and the checks below
        // all depend on them.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* panel = qobject_cast<ElidedLabel*>(window.panel(0));
        QVERIFY(panel);
        QVERIFY(panel->width() > 400);  // the width the other panels leave
        const QString file = QStringLiteral("/home/li/工程/2026/青岚示例办公楼/第二版/青岚示例办公楼冷负荷.txt");
        AppContext::instance().setStatus(QStringLiteral(" 已输出 13 个房间到 ") + file);
        QVERIFY(panel->fontMetrics().horizontalAdvance(panel->text()) < panel->width());
        QCOMPARE(panel->shownText(), panel->text());

        // Four copies of the path are too long for the panel. The text must then be shortened and
        // not push the window beyond its 1000 pixels.
        AppContext::instance().setStatus(QStringLiteral(" 已输出 13 个房间到 ") + file.repeated(4));
        QCOMPARE(window.width(), 1000);
        QVERIFY(panel->shownText().startsWith(QStringLiteral(" 已输出 13 个房间到 /home/li/")));
        // U+2026 is the ellipsis. Together with the checks on both ends it shows that the middle
        // is cut and the file's ending stays readable.
        QVERIFY(panel->shownText().contains(QChar(0x2026)));
        QVERIFY(panel->shownText().endsWith(QStringLiteral("冷负荷.txt")));
        // A help event sent to the panel stands for a resting mouse pointer; the tooltip must hold
        // the whole text, not the shortened one.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &hover);
        QTRY_COMPARE(QToolTip::text(), panel->text());
        QVERIFY(window.panel(3)->width() >= window.panel(3)->sizeHint().width());  // the whole date
    }

    void timeAndDateAreWrittenOnceWhenFirstShown() {
        Form_Background window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.panel(0)->text(), QString(" 青岚空调负荷计算"));
        QCOMPARE(window.panel(1)->text(), QString("青岚软件  http://www.qinglan-soft.cn"));
        QString time = window.panel(2)->text(), date = window.panel(3)->text();
        QVERIFY(time.startsWith("   ") && time.size() > 3);
        QVERIFY(date.startsWith("   ") && date.size() > 3);
        // Longer than a second, so a time with seconds would differ if it were written again.
        // Hiding and showing the window must leave both panels as they were.
        QTest::qWait(1100);
        window.hide();
        window.show();
        QCOMPARE(window.panel(2)->text(), time);
        QCOMPARE(window.panel(3)->text(), date);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
