// The shipped help pages: every help context of the program has a page with
// real content, every link between pages resolves, the contents list every page.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/qinglan_dialog.h"
#include "shell/command_table.h"
#include "shell/help_viewer.h"
#include "store/data_dir.h"

using namespace gui;

namespace {

QString readPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The page's text without its title and blanks.
QString bodyText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().remove(QRegularExpression(QStringLiteral("\\s")));
}

// More than a title and a sentence: an engineer's page.
constexpr int minimumBody = 300;

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString folder_;

    void checkContent(int context) {
        QString path = HelpViewer::pagePath(context);
        QString html = readPage(path);
        QVERIFY2(!html.isEmpty(), qPrintable(path));
        QVERIFY2(bodyText(html).size() >= minimumBody,
                 qPrintable(QStringLiteral("%1: %2 characters").arg(path).arg(bodyText(html).size())));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("QTDB_DIR", (temp_.path() + "/qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
        folder_ = QFileInfo(HelpViewer::pagePath(0)).absolutePath();
    }

    // The contexts of the menu commands' dialogs, F1 and help button alike.
    void everyDialogOfTheCommandTableHasAPageWithContent() {
        int dialogs = 0;
        for (const MenuItem& item : menuItems()) {
            if (item.action != Action::OpenForm || !formExists(item.form)) continue;
            auto* dialog = qobject_cast<QinglanDialog*>(formInstance(item.form));
            if (!dialog) continue;
            ++dialogs;
            for (int context : {dialog->info().f1Context, dialog->info().helpContext})
                if (context != 0) checkContent(context);
        }
        QVERIFY(dialogs > 0);
    }

    // Every context a dialog or one of its buttons opens, including those of
    // dialogs still to come and the look-up pages of the U-value calculator.
    void everyHelpContextHasAPageWithContent() {
        QList<int> contexts = {0, 1, 58, 59, 60, 61, 63, 64, 65, 66};
        for (int c = 9; c <= 29; ++c) contexts << c;
        for (int c = 31; c <= 35; ++c) contexts << c;
        for (int c = 40; c <= 57; ++c) contexts << c;
        for (int context : contexts) checkContent(context);
    }

    void everyLinkBetweenPagesResolves() {
        const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        for (const QFileInfo& page : QDir(folder_).entryInfoList({"*.html"}, QDir::Files)) {
            QString html = readPage(page.filePath());
            for (auto it = href.globalMatch(html); it.hasNext();) {
                QString link = it.next().captured(1);
                if (link.startsWith("http://") || link.startsWith("https://")) continue;
                QString file = link.section('#', 0, 0), anchor = link.section('#', 1);
                QString target = file.isEmpty() ? page.filePath() : folder_ + "/" + file;
                QVERIFY2(QFileInfo::exists(target), qPrintable(page.fileName() + " → " + link));
                if (!anchor.isEmpty())
                    QVERIFY2(readPage(target).contains("id=\"" + anchor + "\""),
                             qPrintable(page.fileName() + " → " + link));
            }
        }
    }

    void theContentsListEveryPage() {
        QString contents = readPage(HelpViewer::pagePath(0));
        for (const QFileInfo& page : QDir(folder_).entryInfoList({"*.html"}, QDir::Files))
            if (page.fileName() != "0.html")
                QVERIFY2(contents.contains("href=\"" + page.fileName() + "\""), qPrintable(page.fileName()));
    }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
