// What every dialog shares with the main window: the current project, the
// status bar's first panel, the help viewer and the run states.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "project/project_paths.h"

namespace gui {

// The runs that leave results to show: each enables its output commands.
enum class RunState { CoolingRun, AcHeatRun, HeatingRun };

class AppContext {
public:
    static AppContext& instance();

    qinglan::ProjectContext project;

    // New, Open, Save As or an import made another project current; dialogs
    // that showed the previous one start afresh at their next showing.
    void projectChanged() { ++projectGeneration_; }
    // Which project the dialogs show: changes with every projectChanged and
    // with the project file, so a caller that forgets the call is still seen.
    std::string projectIdentity() const;

    // Panel 0 of the main window's status bar.
    void setStatus(const QString& text) const;
    static QString idleStatus() { return QStringLiteral(" 青岚空调负荷计算"); }
    // Opens the help viewer at a context number (0 = contents).
    void showHelp(int context) const;
    // A calculation has run: its output commands become enabled.
    void reached(RunState state) const;
    // A dialog wrote to the project: what shows the project reads it again.
    void dataChanged() const;

    // Installed by the main window; left empty in tests without one.
    std::function<void(const QString&)> onStatus;
    std::function<void(int)> onHelp;
    std::function<void(RunState)> onReached;
    std::function<void()> onDataChanged;

private:
    int projectGeneration_ = 0;
};

}  // namespace gui
