/*
 * Keeps the list of recent projects and the last dialog folder in QSettings, opened anew by each
 * function that needs it. The organisation and application names are given explicitly, so the
 * store does not depend on names set on the application object.
 */
#include "app/recent_projects.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/app_context.h"

namespace gui {

namespace {

const QString recentKey = QStringLiteral("recentProjects");
const QString folderKey = QStringLiteral("lastProjectFolder");

QSettings settings() { return QSettings(QStringLiteral("Qinglan"), QStringLiteral("qinglan")); }

}  // namespace

QStringList recentProjects() { return settings().value(recentKey).toStringList().mid(0, recentProjectsKept); }

void rememberRecentProject(const QString& projectFile) {
    QString path = QFileInfo(projectFile).absoluteFilePath();
    QStringList list = recentProjects();
    // Reopening a listed project moves it to the head instead of listing it twice. A new path on a
    // full list makes nine entries, and the cut to eight drops the oldest.
    list.removeAll(path);
    list.prepend(path);
    settings().setValue(recentKey, list.mid(0, recentProjectsKept));
}

QString projectDialogFolder() {
    const auto& project = AppContext::instance().project;
    if (project.isOpen())
        return QFileInfo(QString::fromStdString(project.projectFile.string())).absolutePath();
    QString last = settings().value(folderKey).toString();
    // A folder deleted since the last choice fails isDir, and the home folder is used.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return QDir::homePath();
}

void rememberProjectDialogFolder(const QString& chosenFile) {
    settings().setValue(folderKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace gui
