// The arguments of the desktop program.
#include <QTest>

#include "shell/qinglan_application.h"
#include "shell/start_up.h"

// Feeds argument lists to parseStartOptions and checks the options it returns, without opening a
// window. A list ends in one of three ways: options to start with, a usage error, or an answer to
// print. The cases also fix what stays empty in each, so that an error or an answer carries no
// project along.
class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void projectGrabAndUsageErrors() {
        // Fields left as empty braces are expected to be empty, not ignored.
        struct Case {
            QStringList arguments;
            QString project, grabForm, grabFile, usageError;
        };
        const QString grabNeedsTwo = QStringLiteral("--grab 需要窗体名和图片文件名。");
        // The picture name is expected last: in --grab Form_Building b.png P.QTZ it is P.QTZ that
        // is refused for not ending in .png. The rows with an error expect an empty project even
        // where P.QTZ was given.
        const Case cases[] = {
            {{}, {}, {}, {}, {}},
            {{"P.QTZ"}, "P.QTZ", {}, {}, {}},
            {{"P.QTZ", "--grab", "Form_Building", "b.png"}, "P.QTZ", "Form_Building", "b.png", {}},
            {{"--grab", "Form_Background", "b.png"}, {}, "Form_Background", "b.png", {}},
            {{"P.QTZ", "--grab"}, {}, {}, {}, grabNeedsTwo},
            {{"--grab", "Form_Building"}, {}, {}, {}, grabNeedsTwo},
            {{"--grab", "Form_Building", "b.png", "P.QTZ"}, {}, {}, {}, QStringLiteral("图片文件名应以 .png 结尾：P.QTZ")},
            {{"a.QTZ", "b.QTZ"}, {}, {}, {}, QStringLiteral("只能打开一个工程文件。")},
            {{"P.QTZ", "--bogus"}, {}, {}, {}, QStringLiteral("未知的选项 bogus")},
        };
        for (const auto& c : cases) {
            // The program name goes first, as in a real command line, so the arguments under test
            // start at index 1.
            auto options = gui::parseStartOptions(QStringList{"qinglan"} + c.arguments);
            const QString args = c.arguments.join(' ');
            QVERIFY2(options.project == c.project, qPrintable(args));
            QVERIFY2(options.grabForm == c.grabForm, qPrintable(args));
            QVERIFY2(options.grabFile == c.grabFile, qPrintable(args));
            QVERIFY2(options.usageError == c.usageError, qPrintable(args + " -> " + options.usageError));
            // None of these lists asks for help or the version, so even a usage error must leave
            // the answer empty.
            QVERIFY2(options.answer.isEmpty(), qPrintable(args));
        }
    }

    void roomShownBeforeThePicture() {
        auto options = gui::parseStartOptions({"qinglan", "P.QTZ", "--grab", "Form_Input", "i.png", "--room", "1001"});
        QCOMPARE(options.project, QStringLiteral("P.QTZ"));
        QCOMPARE(options.grabForm, QStringLiteral("Form_Input"));
        QCOMPARE(options.grabFile, QStringLiteral("i.png"));
        QCOMPARE(options.room, QStringLiteral("1001"));
        QVERIFY(options.usageError.isEmpty());
    }

    void helpAndVersionAnswerWithoutStarting() {
        // Must come before the parsing, since the version answer below contains the program's name
        // and number.
        gui::nameTheProgram();
        auto help = gui::parseStartOptions({"qinglan", "P.QTZ", "--help"});
        QVERIFY(help.answer.contains("--grab <窗体名 图片.png>"));
        QVERIFY(help.answer.contains("--version"));
        // Help wins over the project named before it.
        QVERIFY(help.project.isEmpty());
        QCOMPARE(gui::parseStartOptions({"qinglan", "-v"}).answer, QStringLiteral("qinglan 3.0\n"));
    }
};

QTEST_MAIN(StartOptionsTest)
#include "start_options_test.moc"
