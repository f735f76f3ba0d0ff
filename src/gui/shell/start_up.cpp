/*
 * Turns the command line into StartOptions and runs the desktop program from them. Parsing opens
 * no window: it returns early with usageError or answer filled, or at the end with the project's
 * name and, for a picture, the form, file and room. Running prepares the data directory first,
 * then builds the main window and the forms, and only then enters the event loop. A picture run
 * uses the same window and forms, but timers drive it and one of them ends the loop.
 */
#include "shell/start_up.h"

#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "store/data_dir.h"
#include "store/store_error.h"

namespace gui {

namespace {

const char* usage = "用法: qinglan [工程文件.QTZ] [--grab 窗体名 图片.png [--room 房间编号]]\n";

void say(const QString& text) { std::fputs((text + '\n').toLocal8Bit().constData(), stderr); }

// Maximised; without a window manager to maximise it, it is given the whole screen.
void showMaximised(Form_Background& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

// Long enough for a form's first showing and its pictures to settle.
constexpr int grabDelayMs = 300;

// Shows the form as a user would see it, saves a picture of it and ends the loop.
int grab(Form_Background& window, const StartOptions& options) {
    // The main window answers to its own name here; other names go to formInstance, and a null
    // result ends the run with code 1.
    QWidget* form = options.grabForm == QLatin1String("Form_Background") ? &window : formInstance(options.grabForm);
    if (!form) {
        say(QStringLiteral("没有名为 %1 的窗体。").arg(options.grabForm));
        return 1;
    }
    showMaximised(window);
    // The picture timer writes this local by reference, which holds because exec below returns
    // before the function does.
    int code = 0;
    // Armed before the project is opened and the form shown: a message box
    // raised meanwhile runs its own loop, in which the picture is still taken.
    QTimer::singleShot(grabDelayMs, [&] {
        if (!form->grab().save(options.grabFile, "PNG")) {
            say(QStringLiteral("无法保存图片 %1").arg(options.grabFile));
            code = 1;
        }
        QCoreApplication::exit(code);
    });
    QTimer::singleShot(0, form, [&window, form, &options] {
        if (!options.project.isEmpty()) window.openAtStart(options.project);
        if (form != &window) form->show();
        // Called by name, so any form with an invokable showRoomNumber taking a QString will do;
        // Form_Input has one. On a form without it Qt only prints a warning and the picture is
        // still taken.
        if (!options.room.isEmpty()) QMetaObject::invokeMethod(form, "showRoomNumber", Q_ARG(QString, options.room));
    });
    QApplication::exec();
    return code;
}

}  // namespace

StartOptions parseStartOptions(const QStringList& arguments) {
    const QString grabNeedsTwo = QStringLiteral("--grab 需要窗体名和图片文件名。");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("青岚空调负荷计算"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The option itself takes one value, the form name; the picture's name is left among the
    // positional arguments. From `a.QTZ --grab Form_Input b.png` come the value Form_Input and the
    // positionals a.QTZ and b.png.
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("显示窗体并把它的图片存入文件，然后退出。"),
                                  QStringLiteral("窗体名 图片.png"));
    parser.addOption(grab);
    const QCommandLineOption room(QStringLiteral("room"), QStringLiteral("取图前窗体显示该房间（房间传热面数据输入）。"),
                                  QStringLiteral("房间编号"));
    parser.addOption(room);
    parser.addPositionalArgument(QStringLiteral("工程文件"), QStringLiteral("启动时打开的工程文件。"),
                                 QStringLiteral("[工程文件.QTZ]"));

    StartOptions options;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        options.usageError = !unknown.isEmpty()                         ? QStringLiteral("未知的选项 %1").arg(unknown.first())
                             : arguments.last() == QLatin1String("--grab") ? grabNeedsTwo
                                                                         : parser.errorText();
        return options;
    }
    // addHelpOption also adds help-all but returns no object for it, so it is asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        options.answer = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.answer = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return options;
    }
    QStringList files = parser.positionalArguments();
    if (parser.isSet(grab)) {
        if (files.isEmpty()) {
            options.usageError = grabNeedsTwo;
            return options;
        }
        // The picture is the last name given: one that is no .png is most likely
        // the project named after it, which the picture would overwrite.
        if (!files.last().endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            options.usageError = QStringLiteral("图片文件名应以 .png 结尾：%1").arg(files.last());
            return options;
        }
        options.grabForm = parser.value(grab);
        // Taken off the list so that the count below sees project files alone: a.QTZ and b.png
        // leave one, which passes, while two projects and a picture leave two, an error.
        options.grabFile = files.takeLast();
        options.room = parser.value(room);
    }
    if (files.size() > 1) {
        options.usageError = QStringLiteral("只能打开一个工程文件。");
        return options;
    }
    // value(0) gives an empty string for an empty list, which means no project to open.
    options.project = files.value(0);
    return options;
}

void reportUsageError(const StartOptions& options) {
    say(options.usageError);
    std::fputs(usage, stderr);
}

int runProgram(const StartOptions& options) {
    bool grabbing = !options.grabForm.isEmpty();
    try {
        AppContext::instance().project.dataDir = qinglan::prepareDataDirectory();
    } catch (const qinglan::StoreError& e) {
        // A message box would hold up a picture run until someone closed it, so the error goes to
        // stderr.
        if (grabbing) {
            say(QString::fromUtf8(e.what()));
        } else {
            GuiReporter report(nullptr);
            report.error(e.what());
        }
        return 1;
    }

    Form_Background window;
    createForms(&window, startupOrder());
    if (grabbing) return grab(window, options);
    showMaximised(window);
    if (!options.project.isEmpty()) window.openAtStart(options.project);
    return QApplication::exec();
}

}  // namespace gui
