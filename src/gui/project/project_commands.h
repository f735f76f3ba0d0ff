// New, Open and Save As from the main window: the file dialogs, then the
// core's project operations on the program's one project context.
#pragma once

#include <functional>

#include <QString>
#include <QWidget>

namespace gui {

struct FileChoice {
    QString title;
    QString filter;
    bool save;  // a save dialog; else an open dialog for an existing file
    QString folder = {};  // where the dialog starts
};

// Replaces the file dialog (tests drive the commands through it): returns the
// chosen path, empty for a cancelled dialog. Empty = the real dialog.
using FileDialogHook = std::function<QString(const FileChoice&)>;
FileDialogHook& fileDialogHook();

// The file dialog of a choice (or the hook that replaces it); empty when cancelled.
QString askForFile(QWidget* parent, const FileChoice& choice);

// Each returns true when the project it names has become current.
bool newProjectCommand(QWidget* parent);
bool openProjectCommand(QWidget* parent);
bool saveProjectAsCommand(QWidget* parent);
// Open of a given project file, as Open does after its dialog.
bool openProjectFile(QWidget* parent, const QString& path);
// The gbXML import dialog; true when it imported a building and opened the new project.
bool importGbxmlCommand(QWidget* parent);

}  // namespace gui
