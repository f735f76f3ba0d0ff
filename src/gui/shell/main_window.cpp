/*
 * Builds the main window from the command table and carries out its commands. Menu items and
 * toolbar buttons both pass through bind(), so a trigger goes to run(), execute() and then a
 * project command or openForm(). What is enabled follows from bindings_ and reached_, a set that
 * only grows as projects are opened and calculations run. Project commands that succeed end in
 * projectCommandDone(), which brings title, recent list, enabled commands and overview up to date.
 * Dialogs report back through callbacks in AppContext, which the constructor sets and the
 * destructor clears.
 */
#include "shell/main_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "app/recent_projects.h"
#include "book/report_font.h"
#include "project/project_commands.h"
#include "project/project_files.h"
#include "reports/runs_with_results.h"
#include "shell/help_viewer.h"
#include "shell/project_overview_panel.h"
#include "shell/settings.h"
#include "shell/toolbar_pictures.h"
#include "store/store_error.h"
#include "widgets/elided_label.h"

namespace gui {

namespace {

QFont songTi(int pixels = 0) {
    QFont font;
    // 宋体 is seldom installed on Linux; the program's own family holds the same characters.
    font.setFamilies({"宋体", "SimSun", book::uiFamily});
    // Zero keeps the default size, since setPixelSize() needs a positive value.
    if (pixels > 0) font.setPixelSize(pixels);
    return font;
}

Rule ruleOf(RunState state) {
    switch (state) {
        case RunState::CoolingRun: return Rule::CoolingRun;
        case RunState::AcHeatRun: return Rule::AcHeatRun;
        case RunState::HeatingRun: return Rule::HeatingRun;
    }
    // Rule::Always is in reached_ from the start, so a state that matches no case enables nothing
    // new.
    return Rule::Always;
}

// Name of the property that buildToolbar() sets on buttons without a hint and eventFilter() reads
// to suppress their tooltip.
const char* noHint = "qinglanNoHint";

}  // namespace

Form_Background::Form_Background(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form_Background"));
    setFont(songTi());
    setWindowIcon(toolPicture(QStringLiteral("建筑物")));
    setWindowTitle(QString::fromStdString(qinglan::windowTitle(AppContext::instance().project)));
    // The order matters: updateCommands() needs the bindings made by the menus and the toolbar,
    // and the callbacks and the timer below need panels_ and overview_ to exist.
    buildMenus();
    buildToolbar();
    buildClientArea();
    buildStatusBar();
    updateCommands();

    // This action is in no menu; adding it to the window is what makes F1 work.
    auto* mainHelp = new QAction(this);
    mainHelp->setShortcut(Qt::Key_F1);
    connect(mainHelp, &QAction::triggered, this, [this] { showHelp(1); });
    addAction(mainHelp);

    auto& context = AppContext::instance();
    context.onStatus = [this](const QString& text) { panels_[0]->setText(text); };
    context.onHelp = [this](int help) { showHelp(help); };
    context.onReached = [this](RunState state) { reach(ruleOf(state)); };
    // A dialog's saves come one after another: the overview is read once they pause.
    overviewDue_.setSingleShot(true);
    // Each start() restarts the wait: saves at 0, 100 and 200 ms lead to one refresh at about 500
    // ms.
    overviewDue_.setInterval(300);
    connect(&overviewDue_, &QTimer::timeout, overview_, &ProjectOverviewPanel::refresh);
    context.onDataChanged = [this] { overviewDue_.start(); };
}

// The callbacks hold a bare pointer to this window, so they must be gone before it is, or a late
// report would call into a destroyed object.
Form_Background::~Form_Background() {
    auto& context = AppContext::instance();
    context.onStatus = nullptr;
    context.onHelp = nullptr;
    context.onReached = nullptr;
    context.onDataChanged = nullptr;
}

// The handler keeps a reference to the item, so it must be an entry of the lasting table, not a
// local copy. The rule is passed separately because a toolbar button has its own, which may differ
// from that of the menu item it shares.
QAction* Form_Background::bind(QAction* action, const MenuItem& item, Rule rule) {
    bindings_.push_back({action, rule, item.action == Action::OpenForm ? item.form : QString()});
    connect(action, &QAction::triggered, this, [this, &item] { run(item); });
    return action;
}

void Form_Background::buildMenus() {
    for (const auto& title : menuCaptions()) {
        QMenu* menu = menuBar()->addMenu(title);
        // Qt otherwise hides separators that stand next to each other or at the end of a menu.
        menu->setSeparatorsCollapsible(false);
        for (const auto& item : menuItems()) {
            if (item.menu != title) continue;
            QAction* action = bind(menu->addAction(item.caption), item, item.rule);
            // menuItem() finds the action by this name, so a caption must be given there exactly,
            // trailing blanks included.
            action->setObjectName(QStringLiteral("item:") + item.caption);
            // The recent projects follow directly after the save-as item, whichever menu holds it.
            if (item.action == Action::SaveAs) buildRecentMenu(menu);
            if (item.separatorAfter) menu->addSeparator();
        }
    }
}

void Form_Background::buildRecentMenu(QMenu* projectMenu) {
    recent_ = projectMenu->addMenu(QStringLiteral("最近打开的工程"));
    recent_->setObjectName(QStringLiteral("recentProjects"));
    recent_->setToolTipsVisible(true);
    // Filled again whenever the project menu opens, so that a project
    // deleted or moved meanwhile shows greyed.
    connect(projectMenu, &QMenu::aboutToShow, this, &Form_Background::fillRecentMenu);
    // The first fill also sets whether the submenu is enabled, before the project menu has ever
    // been opened.
    fillRecentMenu();
}

void Form_Background::fillRecentMenu() {
    recent_->clear();
    const QStringList projects = recentProjects();
    for (int i = 0; i < projects.size(); ++i) {
        const QString& path = projects[i];
        // The single & makes the number the shortcut key, and doubling shows an & of the path as
        // itself: the first entry for /a&b reads "&1 /a&&b". The path is inserted last, so a % in
        // it is not taken for a placeholder.
        QString label = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace('&', QStringLiteral("&&")));
        QAction* action = recent_->addAction(label);
        bool present = QFileInfo::exists(path);
        action->setEnabled(present);
        if (!present) action->setToolTip(QStringLiteral("文件不存在"));
        // The path is captured by value, because the list it comes from ends with this function.
        connect(action, &QAction::triggered, this, [this, path] { openAtStart(path); });
    }
    recent_->menuAction()->setEnabled(!projects.isEmpty());
}

void Form_Background::buildToolbar() {
    auto* bar = addToolBar(QStringLiteral("工具栏"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(51);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setFont(songTi(12));
    bar->toggleViewAction()->setVisible(false);
    // With the toggle action hidden and no context menu, the user has no menu from which to hide
    // the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    int group = toolButtons().front().group;
    for (const auto& button : toolButtons()) {
        // A separator marks a change of group, so the buttons of a group must be adjacent in the
        // table. Starting from the first button's group avoids a separator at the front.
        if (button.group != group) bar->addSeparator();
        group = button.group;
        // A button's item must name an existing menu caption, as the result is dereferenced on the
        // next line.
        const MenuItem* item = findMenuItem(button.item);
        QAction* action = bind(new QAction(toolPicture(button.caption), button.caption, bar), *item, button.rule);
        action->setObjectName(QStringLiteral("button:") + button.caption);
        action->setToolTip(button.hint);
        bar->addAction(action);
        // An action with an empty tooltip shows its text instead, so the tooltip event itself has
        // to be filtered out.
        if (button.hint.isEmpty()) {
            QWidget* widget = bar->widgetForAction(action);
            widget->setProperty(noHint, true);
            widget->installEventFilter(this);
        }
    }
}

void Form_Background::buildClientArea() {
    auto* client = new QFrame;
    client->setObjectName(QStringLiteral("client"));
    client->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    client->setContentsMargins(10, 10, 10, 10);
    // Without this the white of the palette would not be painted.
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    overview_ = new ProjectOverviewPanel(client);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(overview_);
    connect(overview_, &ProjectOverviewPanel::formRequested, this, [this](const QString& form) {
        // Every dialog of the overview shows the project's data, as the menu's do.
        if (!AppContext::instance().project.isOpen()) {
            GuiReporter report(this);
            report.error("请先新建或打开工程项目！");
            return;
        }
        openForm(form);
        // A modal dialog has closed by now, so the refresh shows what was saved in it.
        overview_->refresh();
    });
    setCentralWidget(client);
}

void Form_Background::buildStatusBar() {
    auto* bar = statusBar();
    bar->setFixedHeight(32);
    bar->setSizeGripEnabled(false);
    bar->setToolTip(QStringLiteral("点击网址,打开该网站!"));
    const int widths[] = {400, 250, 150, 50};
    for (int i = 0; i < 4; ++i) {
        // Panel 0 says what was done, a file name included: it takes the width the
        // others leave, and what is longer still is shortened in the middle.
        auto* label = i == 0 ? new ElidedLabel : new QLabel;
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment((i == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        // The first and last panels only get a lower limit: one stretches with the window, the
        // other may be widened in showEvent() to fit the date.
        if (i == 0 || i == 3)
            label->setMinimumWidth(widths[i]);
        else
            label->setFixedWidth(widths[i]);
        bar->addWidget(label, i == 0 ? 1 : 0);
        panels_[i] = label;
    }
    bar->installEventFilter(this);
}

QAction* Form_Background::menuItem(const QString& caption) const {
    return findChild<QAction*>(QStringLiteral("item:") + caption);
}

QAction* Form_Background::toolButton(const QString& caption) const {
    return findChild<QAction*>(QStringLiteral("button:") + caption);
}

void Form_Background::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The panels are filled on the first showing only; showing the window again keeps the latest
    // status text. The time is therefore that of the first showing, not a running clock.
    if (shown_) return;
    shown_ = true;
    panels_[0]->setText(AppContext::idleStatus());
    panels_[1]->setText(QStringLiteral("青岚软件  ") + homePage());
    QLocale locale(QLocale::Chinese, QLocale::China);
    panels_[2]->setText(QStringLiteral("   ") + locale.toString(QTime::currentTime(), QStringLiteral("HH:mm:ss")));
    panels_[3]->setText(QStringLiteral("   ") + locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    // If the date needs 90 pixels, the minimum of 50 becomes 90; a shorter date leaves it at 50.
    panels_[3]->setMinimumWidth(std::max(panels_[3]->minimumWidth(), panels_[3]->sizeHint().width()));
}

void Form_Background::closeEvent(QCloseEvent* event) {
    // What is saved is in the files; a dialog with typed work asks first.
    if (!dialogsMayLeave()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Asking to quit explicitly means the program's end does not depend on this being the last
    // open window.
    QCoreApplication::quit();
}

// Stops at the first dialog that refuses, so those after it are not asked. Only dialogs that are
// descendants of this window are found.
bool Form_Background::dialogsMayLeave() {
    for (auto* dialog : findChildren<QinglanDialog*>())
        if (dialog->isVisible() && !dialog->mayLeave()) return false;
    return true;
}

bool Form_Background::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event, so no tooltip appears.
    if (event->type() == QEvent::ToolTip && watched->property(noHint).toBool()) return true;
    if (watched == statusBar() && event->type() == QEvent::MouseButtonPress) {
        openHomePage();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Whatever a command did, the overview shows the project as it now stands.
void Form_Background::run(const MenuItem& item) {
    // Errors are caught here because an exception must not pass through Qt's event loop; the
    // refresh below runs either way.
    try {
        execute(item);
    } catch (const std::exception& e) {
        GuiReporter report(this);
        report.error(e.what());
    }
    overview_->refresh();
}

void Form_Background::execute(const MenuItem& item) {
    switch (item.action) {
        // The && keeps the project command from starting when a dialog refuses to leave. Save-as
        // passes false, since it does not by itself unlock the commands that wait for a project.
        case Action::New: return projectCommandDone(dialogsMayLeave() && newProjectCommand(this), true);
        case Action::Open: return projectCommandDone(dialogsMayLeave() && openProjectCommand(this), true);
        case Action::ImportGbxml: return projectCommandDone(dialogsMayLeave() && importGbxmlCommand(this), true);
        case Action::SaveAs: return projectCommandDone(dialogsMayLeave() && saveProjectAsCommand(this), false);
        case Action::Exit: close(); return;
        case Action::HelpContents: return showHelp(0);
        case Action::HomePage: return openHomePage();
        case Action::OpenForm: break;
    }
    // Only form commands get this far; the other actions have returned above.
    if (item.needsProject && !AppContext::instance().project.isOpen()) {
        GuiReporter report(this);
        report.error("请先新建或打开工程项目！");
        return;
    }
    openForm(item.form);
}

void Form_Background::openForm(const QString& name) {
    QWidget* form = formInstance(name);
    if (!form) return;
    // exec() blocks until the dialog closes, while show() returns at once, so for a plain window
    // the caller's refresh comes before any work in it.
    if (auto* dialog = qobject_cast<QDialog*>(form))
        dialog->exec();
    else
        form->show();
}

void Form_Background::openAtStart(const QString& path) {
    // The recent menu calls this directly and not through run(), so it reports errors itself.
    try {
        projectCommandDone(dialogsMayLeave() && openProjectFile(this, path), true);
    } catch (const std::exception& e) {
        GuiReporter report(this);
        report.error(e.what());
    }
}

// The new project must already be current in AppContext, from which its path and title are read. A
// cancelled or refused command passes false and changes nothing.
void Form_Background::projectCommandDone(bool becameCurrent, bool entersProjectState) {
    if (!becameCurrent) return;
    rememberRecentProject(QString::fromStdString(AppContext::instance().project.projectFile.string()));
    fillRecentMenu();
    setWindowTitle(QString::fromStdString(qinglan::windowTitle(AppContext::instance().project)));
    if (entersProjectState) reach(Rule::Project);
    reachRunsWithResults();
    overview_->refresh();
}

// A project opened with results of its own offers their outputs and chart at once; nothing reached is taken back.
void Form_Background::reachRunsWithResults() {
    try {
        // This throws before any rule is reached, so an unreadable file enables no run commands.
        // Errors other than StoreError go on to the caller.
        const auto runs = qinglan::runsWithResults(AppContext::instance().project);
        if (runs.cooling) reach(Rule::CoolingRun);
        if (runs.spaceHeating) reach(Rule::HeatingRun);
        if (runs.acHeating) reach(Rule::AcHeatRun);
    } catch (const qinglan::StoreError&) {
        // An unreadable result file is reported when its dialog opens.
    }
}

void Form_Background::reach(Rule rule) {
    reached_.insert(rule);
    updateCommands();
}

// Rules do not include one another: a command with Rule::CoolingRun stays disabled when only
// Rule::Project is reached. A command that opens a form also needs that form to exist.
void Form_Background::updateCommands() {
    for (const auto& binding : bindings_)
        binding.action->setEnabled(reached_.count(binding.rule) > 0 &&
                                   (binding.form.isEmpty() || formExists(binding.form)));
}

HelpViewer* Form_Background::helpViewer() { return qobject_cast<HelpViewer*>(formInstance(helpFormName)); }

// Relies on a HelpViewer being registered under helpFormName; otherwise the cast in helpViewer()
// gives null.
void Form_Background::showHelp(int context) { helpViewer()->showContext(context); }

}  // namespace gui
