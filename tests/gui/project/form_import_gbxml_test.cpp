// Form_import_gbxml through the menu of the main window: the gbXML file is
// chosen in the file dialog (replaced), the north angle typed, 导入 shows the
// summary, and 退出 leaves the new project open.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "project/project_commands.h"
#include "shell/main_window.h"
#include "store/data_dir.h"

using namespace gui;

class FormImportGbxmlTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString path(const QString& name) const { return QDir(temp_.path()).filePath(name); }

    static QPushButton* button(QWidget* form, const QString& text) {
        for (auto* b : form->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }

private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
        qputenv("QTDB_DIR", path("qtdb").toUtf8());
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
        fileDialogHook() = [](const FileChoice&) {
            return QStringLiteral(QINGLAN_TEST_SOURCE_DIR "/tests/core/gbxml/fixtures/two_storey_metres.xml");
        };
    }

    void theImportedBuildingBecomesTheOpenProject() {
        Form_Background window;
        QString summary, proposed;
        qsizetype boxCount = 0;
        // Checked after the dialog has closed: a failed check in here would leave it open.
        QTimer::singleShot(0, [&] {
            QWidget* form = formInstance(QStringLiteral("Form_import_gbxml"));
            auto boxes = form->findChildren<QLineEdit*>();  // file, project, north angle, city
            boxCount = boxes.size();
            if (boxCount == 4) {
                button(form, QStringLiteral("浏览(&B)..."))->click();
                proposed = boxes[1]->text();
                boxes[1]->setText(path("imported.QTZ"));
                boxes[2]->setText(QStringLiteral("90"));
                button(form, QStringLiteral("导入(&I)"))->click();
                summary = form->findChild<QPlainTextEdit*>()->toPlainText();
            }
            button(form, QStringLiteral("退出(&Q)"))->click();
        });
        window.menuItem("导入gbXML建筑模型…")->trigger();
        QCOMPARE(boxCount, 4);
        QVERIFY2(proposed.endsWith(QStringLiteral("two_storey_metres.QTZ")), qPrintable(proposed));  // beside the file
        QVERIFY2(summary.contains(QStringLiteral("房间 4 个")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("北向角：90°")));
        QCOMPARE(QString::fromStdString(AppContext::instance().project.projectFile.string()), path("imported.QTZ"));
        QVERIFY(window.menuItem("传热面数据输入(&I)  ")->isEnabled());
    }
};

QTEST_MAIN(FormImportGbxmlTest)
#include "form_import_gbxml_test.moc"
