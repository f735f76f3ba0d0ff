/*
 * Asks for a project file and runs the matching core operation on the shared project context. The
 * menu commands go through choose(), which supplies the start folder and remembers the user's
 * pick, then hand the path to the core and the outcome to becameCurrent(). A cancelled dialog
 * gives an empty string and ends the command with nothing changed. openProjectFile() is the entry
 * for callers that already have a path.
 */
#include "project/project_commands.h"

#include <filesystem>

#include <QFileDialog>

#include "app/app_context.h"
#include "app/gui_reporter.h"
#include "app/recent_projects.h"
#include "project/project_files.h"

namespace gui {

namespace {

// A filter's pattern is the text in its last parentheses.
const FileChoice newChoice{QStringLiteral("新建工程项目文件"), QStringLiteral("空调冷负荷( *.QTZ)"), true};
// Linux names are case-sensitive: the pattern names both spellings.
const FileChoice openChoice{QStringLiteral("打开工程项目文件"), QStringLiteral("空调冷负荷 (*.QTZ *.qtz)"), false};
const FileChoice saveAsChoice{QStringLiteral("另存为"), QStringLiteral("空调冷负荷(*.QTZ)"), true};

}  // namespace

QString askForFile(QWidget* parent, const FileChoice& choice) {
    // The hook comes first, so no QFileDialog is created while one is set.
    if (fileDialogHook()) return fileDialogHook()(choice);
    QFileDialog dialog(parent, choice.title, choice.folder, choice.filter);
    if (choice.save) {
        // A name typed without an extension gets this one: house becomes house.QTZ.
        dialog.setDefaultSuffix(QStringLiteral("QTZ"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The project operation asks its own question, once.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

namespace {

// The choice is taken by value because the folder is filled in here, while the callers pass shared
// constants.
QString choose(QWidget* parent, FileChoice choice) {
    choice.folder = projectDialogFolder();
    QString chosen = askForFile(parent, choice);
    if (!chosen.isEmpty()) rememberProjectDialogFolder(chosen);
    return chosen;
}

std::filesystem::path pathOf(const QString& path) { return std::filesystem::path(path.toStdString()); }

// Every dialog learns of the switch at its next showing.
bool becameCurrent(const qinglan::Result& done) {
    if (!done.ok()) return false;
    // Announced only after success; a failed operation leaves the dialogs with the project they
    // had.
    AppContext::instance().projectChanged();
    return true;
}

}  // namespace

// Returns a reference so that callers can assign the hook. The local static is created on first
// use and starts empty.
FileDialogHook& fileDialogHook() {
    static FileDialogHook hook;
    return hook;
}

bool newProjectCommand(QWidget* parent) {
    QString chosen = choose(parent, newChoice);
    if (chosen.isEmpty()) return false;
    GuiReporter report(parent);
    return becameCurrent(qinglan::newProject(AppContext::instance().project, pathOf(chosen), report));
}

bool openProjectCommand(QWidget* parent) {
    QString chosen = choose(parent, openChoice);
    if (chosen.isEmpty()) return false;
    return openProjectFile(parent, chosen);
}

// Leaves the remembered dialog folder alone, because no dialog was used to find the path.
bool openProjectFile(QWidget* parent, const QString& path) {
    GuiReporter report(parent);
    return becameCurrent(qinglan::openProject(AppContext::instance().project, pathOf(path), report));
}

bool saveProjectAsCommand(QWidget* parent) {
    QString chosen = choose(parent, saveAsChoice);
    if (chosen.isEmpty()) return false;
    GuiReporter report(parent);
    return becameCurrent(qinglan::saveProjectAs(AppContext::instance().project, pathOf(chosen), report));
}

}  // namespace gui
