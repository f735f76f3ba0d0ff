#include "app/qinglan_application.h"

#include "app/gui_reporter.h"

namespace gui {

QinglanApplication::QinglanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Qinglan"));
    setApplicationName(QStringLiteral("qinglan"));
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
