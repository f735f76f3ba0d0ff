/*
 * Sets the program's identity and wraps event delivery in a catch for std::exception. The message
 * box is parented to the active window, and the event then counts as not handled. Exceptions of
 * other types pass through.
 */
#include "app/qinglan_application.h"

#include "app/gui_reporter.h"

namespace gui {

void nameTheProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Qinglan"));
    QCoreApplication::setApplicationName(QStringLiteral("qinglan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QINGLAN_VERSION));
}

QinglanApplication::QinglanApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
