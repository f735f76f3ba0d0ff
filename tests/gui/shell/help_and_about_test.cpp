// The help viewer at its context numbers and the about box.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_context.h"
#include "shell/about_box.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "store/data_dir.h"

using namespace gui;

// Checks the help viewer and the about box through real windows. initTestCase, which Qt Test runs
// first, prepares a data directory under the temporary folder and stores it in the shared
// AppContext that the later tests work with. The viewer test reaches the viewer through showHelp()
// while a main window exists, and answers the message box that an unknown context brings up.
class HelpAndAboutTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("QTDB_DIR", (temp_.path() + "/qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
    }

    void everyHelpContextHasAPageInTheDataDirectory() {
        // With the loops below this leaves out 2 to 8, 30, 36 to 39 and 62.
        QList<int> contexts = {0, 1, 58, 59, 60, 61, 63, 64, 65};
        for (int c = 9; c <= 29; ++c) contexts << c;
        for (int c = 31; c <= 35; ++c) contexts << c;
        for (int c = 40; c <= 57; ++c) contexts << c;
        for (int context : contexts)
            QVERIFY2(QFileInfo::exists(HelpViewer::pagePath(context)), qPrintable(HelpViewer::pagePath(context)));
    }

    void dialogsOpenTheViewerAtTheirContext() {
        Form_Background window;
        AppContext::instance().showHelp(18);
        QVERIFY(window.helpViewer()->isVisible());
        QCOMPARE(window.helpViewer()->browser()->documentTitle(), QString("房间传热面数据输入"));
        // Closed here so that the last check can tell that context 999 did not bring the viewer up
        // again.
        window.helpViewer()->close();

        QString message;
        // Queued before showHelp(999) because that call blocks in the message box. The timer fires
        // inside the box's event loop, keeps the text and clicks a button so that the call
        // returns. Without a box the message stays empty and the check on it fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->buttons().first()->click();
            }
        });
        AppContext::instance().showHelp(999);
        QVERIFY2(message.contains("999.html"), qPrintable(message));
        QVERIFY(!window.helpViewer()->isVisible());
    }

    void aboutBoxClosesOnAClickOutsideTheAddress() {
        Form_about about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.size(), QSize(465, 281));
        QCOMPARE(about.homePageLine()->text(), QString("http://www.qinglan-soft.cn"));  // the address alone
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(HelpAndAboutTest)
#include "help_and_about_test.moc"
