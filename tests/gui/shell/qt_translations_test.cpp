// Qt's own dialogs speak Chinese: the program's application object loads the
// Qt translations, so a file dialog and a question's buttons are in Chinese.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "shell/qinglan_application.h"

using namespace gui;

// Checks the texts of Qt's standard buttons in a file dialog and in a question box. They are in
// Chinese only if the application object created in main() has loaded Qt's translations before the
// dialogs are built.
class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void aFileDialogHasChineseButtons() {
        QFileDialog dialog(nullptr, QStringLiteral("打开工程项目文件"));
        // A native dialog takes its buttons from the platform. Qt's own has a QDialogButtonBox to
        // look into.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("打开(&O)"));
    }

    void aQuestionHasChineseYesAndNo() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("确认"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
    }
};

// Written out instead of QTEST_MAIN, which would create a plain QApplication and not the program's
// own class under test.
int main(int argc, char** argv) {
    nameTheProgram();
    QinglanApplication app(argc, argv);
    QtTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_translations_test.moc"
