// Where a project stands, as the main window shows it: the building and its
// rooms counted, each calculation's state and headline figures, and what a
// calculation still needs, found by the calculations' own checks.
#pragma once

#include <string>
#include <vector>

#include "project/project_paths.h"

namespace qinglan {

struct OverviewLine {
    std::string label, value;
};

// Something to enter before a run, with the dialog where it is entered.
struct Need {
    std::string what;
    std::string form;
    bool optional = false;
    std::vector<std::string> onlyFor;  // in nextSteps: the runs that need it, when not all do
};

// OfAnotherProject: the cooling run's rooms are in the table every project shares,
// and another project was calculated since.
enum class RunState { NotRun, Current, OlderThanData, OfAnotherProject };

struct RunOverview {
    std::string title;  // "空调冷负荷" ...
    std::string form;   // its calculation dialog
    RunState state = RunState::NotRun;
    std::string computedAt;             // when the results were written, local time
    std::vector<OverviewLine> headline; // the figures its dialog shows above the grid
    std::vector<Need> needs;            // what the run would refuse, in its order
};

struct ProjectOverview {
    std::vector<OverviewLine> project;
    std::vector<RunOverview> runs;
    std::vector<Need> optional;  // inputs with usable defaults
    bool complete() const;       // no run needs anything
};

// Reads the project's records and tables; throws StoreError on an unreadable file.
ProjectOverview readOverview(const ProjectContext& project);

// Every run's needs once, in the runs' order: what to enter next.
std::vector<Need> nextSteps(const ProjectOverview& overview);

// "尚未计算", "计算于 2026-07-21 10:30", that followed by the stale-results note,
// or that the shared results are another project's.
std::string stateText(const RunOverview& run);

}  // namespace qinglan
