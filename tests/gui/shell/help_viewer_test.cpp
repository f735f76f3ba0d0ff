// The help viewer's history and search.
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_context.h"
#include "shell/help_viewer.h"
#include "store/data_dir.h"

using namespace gui;

// Drives the help viewer's page history and its full-text search through its own buttons, search
// box and result list. Pages are recognised by their document title, results by the text of their
// rows. The tests make their own viewer each, but share the data directory that initTestCase
// prepares and puts into AppContext.
class HelpViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;

    static QString shownTitle(const HelpViewer& v) { return v.browser()->documentTitle(); }

    static QStringList listed(const HelpViewer& v) {
        QStringList titles;
        for (int i = 0; i < v.matches()->count(); ++i) titles << v.matches()->item(i)->text();
        return titles;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("QTDB_DIR", (temp_.path() + "/qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
    }

    void backAndForwardWalkThePagesShown() {
        HelpViewer viewer;
        QVERIFY(viewer.showContext(18));
        // The first page has nothing before it, so it takes a second showContext() to enable Back.
        QVERIFY(!viewer.backButton()->isEnabled());
        QVERIFY(viewer.showContext(28));
        QCOMPARE(shownTitle(viewer), QString("空调冷负荷计算"));
        QVERIFY(viewer.backButton()->isEnabled());
        QVERIFY(!viewer.forwardButton()->isEnabled());

        QTest::mouseClick(viewer.backButton(), Qt::LeftButton);
        QCOMPARE(shownTitle(viewer), QString("房间传热面数据输入"));
        QVERIFY(!viewer.backButton()->isEnabled());
        // Going back keeps the page that was left, which is what Forward returns to.
        QVERIFY(viewer.forwardButton()->isEnabled());

        QTest::mouseClick(viewer.forwardButton(), Qt::LeftButton);
        QCOMPARE(shownTitle(viewer), QString("空调冷负荷计算"));
        QVERIFY(!viewer.forwardButton()->isEnabled());
        viewer.close();
    }

    void searchListsThePagesHoldingEveryWordAndOpensOne() {
        HelpViewer viewer;
        QVERIFY(viewer.showContext(0));
        // Only the moist-air page names the saturation-pressure formula's authors.
        QTest::keyClicks(viewer.searchBox(), "goff-gratch");
        QTest::keyClick(viewer.searchBox(), Qt::Key_Return);
        QCOMPARE(listed(viewer), QStringList{"湿空气的状态参数"});

        // Every word must occur: many pages name 渗透, none this phrase.
        viewer.search("Goff-Gratch\u3000饱和");
        // The words are parted by an ideographic space, U+3000, and the name is in capitals unlike
        // the typed search. The same single page must come out.
        QCOMPARE(listed(viewer), QStringList{"湿空气的状态参数"});
        viewer.search("渗透 找不到的词语");
        // A search without a hit leaves one row, not an empty list: a notice whose UserRole string
        // is empty.
        QCOMPARE(viewer.matches()->count(), 1);
        QVERIFY(viewer.matches()->item(0)->text().startsWith("没有找到"));
        QVERIFY(viewer.matches()->item(0)->data(Qt::UserRole).toString().isEmpty());

        viewer.search("goff-gratch");
        // Fetched after the new search, since the row before it was the notice.
        auto* item = viewer.matches()->item(0);
        // An item view takes its mouse events on the viewport, and visualItemRect() is in the
        // viewport's coordinates.
        QTest::mouseClick(viewer.matches()->viewport(), Qt::LeftButton, {},
                          viewer.matches()->visualItemRect(item).center());
        QCOMPARE(shownTitle(viewer), QString("湿空气的状态参数"));
        QTest::mouseClick(viewer.backButton(), Qt::LeftButton);
        // Back leads straight to the contents page of context 0, so the searches themselves left
        // no entries in the history.
        QCOMPARE(shownTitle(viewer), QString("帮助目录"));
        viewer.close();
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
