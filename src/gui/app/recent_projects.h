// The projects opened last, newest first, kept in the program's settings for
// the menu "最近打开的工程".
#pragma once

#include <QStringList>

namespace gui {

constexpr int recentProjectsKept = 8;

// Absolute paths of the project files, newest first, at most eight.
QStringList recentProjects();
// Puts a project that has just become current at the head of the list.
void rememberRecentProject(const QString& projectFile);

// The folder a project file dialog starts in: the current project's, else the
// folder of the last file chosen in one, else the user's home.
QString projectDialogFolder();
void rememberProjectDialogFolder(const QString& chosenFile);

}  // namespace gui
