/*
 * Reads the home page address from the stored settings, with a built-in default, and hands it to
 * the desktop's URL opener, warning the user if that fails.
 */
#include "shell/settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include "app/gui_reporter.h"

namespace gui {

namespace {

// Constructed directly in the caller, since a QSettings cannot be copied.
QSettings settings() { return QSettings(QStringLiteral("Qinglan"), QStringLiteral("qinglan")); }

}  // namespace

QString homePage() {
    return settings().value(QStringLiteral("homePage"), QStringLiteral("http://www.qinglan-soft.cn")).toString();
}

void openHomePage() {
    if (!QDesktopServices::openUrl(QUrl(homePage()))) {
        GuiReporter report(QApplication::activeWindow());
        report.warning(QStringLiteral("无法打开网址 %1").arg(homePage()).toStdString());
    }
}

}  // namespace gui
