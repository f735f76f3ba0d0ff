// Form_Background: the main window with its menus, toolbar and status bar;
// it opens every other window and routes the commands.
#pragma once

#include <array>
#include <set>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <QTimer>

#include "shell/command_table.h"

namespace gui {

class HelpViewer;
class ProjectOverviewPanel;

class Form_Background : public QMainWindow {
    Q_OBJECT
public:
    explicit Form_Background(QWidget* parent = nullptr);
    ~Form_Background() override;

    QAction* menuItem(const QString& caption) const;
    QAction* toolButton(const QString& caption) const;
    QLabel* panel(int index) const { return panels_.at(index); }
    // The central area: the open project's overview.
    ProjectOverviewPanel* overview() const { return overview_; }

    // Opens a project file named on the command line, as Open does.
    void openAtStart(const QString& path);
    // The submenu "最近打开的工程" of the project menu.
    QMenu* recentMenu() const { return recent_; }
    // The help viewer at a context number (0 = contents).
    void showHelp(int context);
    HelpViewer* helpViewer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QAction* action;
        Rule rule;
        QString form;  // empty for the commands that are no dialog
    };

    void buildMenus();
    void buildRecentMenu(QMenu* projectMenu);
    void fillRecentMenu();
    void buildToolbar();
    void buildClientArea();
    void buildStatusBar();
    QAction* bind(QAction* action, const MenuItem& item, Rule rule);

    void run(const MenuItem& item);
    void execute(const MenuItem& item);
    void openForm(const QString& name);
    void projectCommandDone(bool becameCurrent, bool entersProjectState);
    // Every open dialog with typed work has asked and none was cancelled.
    bool dialogsMayLeave();
    void reach(Rule rule);
    void reachRunsWithResults();
    void updateCommands();

    std::vector<Binding> bindings_;
    std::set<Rule> reached_{Rule::Always};
    std::array<QLabel*, 4> panels_{};
    bool shown_ = false;
    QMenu* recent_ = nullptr;
    ProjectOverviewPanel* overview_ = nullptr;
    QTimer overviewDue_;
};

}  // namespace gui
