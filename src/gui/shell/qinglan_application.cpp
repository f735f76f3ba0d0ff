#include "shell/qinglan_application.h"

#include <QLibraryInfo>
#include <QLocale>

#include "app/gui_reporter.h"
#include "book/report_font.h"
#include "qinglan_version.h"

namespace gui {

void nameTheProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Qinglan"));
    QCoreApplication::setApplicationName(QStringLiteral("qinglan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QINGLAN_VERSION));
}

QinglanApplication::QinglanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Every text of the program is Chinese whatever the desktop's language,
    // so Qt's file, print and message dialogs are too. Without the Debian
    // translations installed they stay in English.
    QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    if (qtTexts_.load(chinese, QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    setFont(book::uiFont());
}

bool QinglanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        GuiReporter report(activeWindow());
        report.error(e.what());
    }
    return false;
}

}  // namespace gui
