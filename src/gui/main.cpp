// qinglan: the desktop program.
#include <cstdio>
#include <exception>

#include <QCoreApplication>

#include "shell/qinglan_application.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
    gui::nameTheProgram();
    gui::StartOptions options;
    {
        // A core application, which needs no screen, gives the arguments and the program's name for --help.
        QCoreApplication reading(argc, argv);
        options = gui::parseStartOptions(QCoreApplication::arguments());
    }
    if (!options.answer.isEmpty()) {
        std::fputs(options.answer.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!options.usageError.isEmpty()) {
        gui::reportUsageError(options);
        return 2;
    }
    gui::QinglanApplication app(argc, argv);
    try {
        return gui::runProgram(options);
    } catch (const std::exception& e) {
        // Nothing may end the program without a word: whatever escaped the
        // event loop's own catching is said, once, on the terminal.
        std::fprintf(stderr, "错误: %s\n", e.what());
        return 1;
    }
}
