// The desktop's answers to the core's reports.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/gui_reporter.h"
#include "app/message_window.h"

// Checks that a warning raised during busy work hides the busy note while the warning's modal box
// is open.
class GuiReporterTest : public QObject {
    Q_OBJECT
private slots:
    void aMessageDuringBusyWorkTakesTheBusyNotesPlace() {
        gui::GuiReporter report(nullptr);
        qinglan::BusyScope busy(report, "正在计算，请稍候...");
        QVERIFY(gui::MessageWindow::instance().isVisible());
        // Starts true so that the test fails if the timer never runs while the warning is up.
        bool noteShownBesideTheMessage = true;
        // Set before the warning, whose modal loop runs it; the click then lets the call return.
        QTimer::singleShot(50, [&] {
            noteShownBesideTheMessage = gui::MessageWindow::instance().isVisible();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->buttons().first()->click();
        });
        report.warning("北京的渗透冷空气量朝向修正系数n在八个朝向均为1.0");
        QVERIFY(!noteShownBesideTheMessage);
    }
};

QTEST_MAIN(GuiReporterTest)
#include "gui_reporter_test.moc"
