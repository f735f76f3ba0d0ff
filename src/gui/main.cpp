// qinglan: the desktop program.
#include <QStringList>

#include "app/qinglan_application.h"
#include "app/start_up.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    gui::StartOptions options = gui::parseStartOptions(arguments);
    if (!options.usageError.isEmpty()) {
        gui::reportUsageError(options);
        return 2;
    }
    if (options.version) {
        gui::printVersion();
        return 0;
    }
    gui::QinglanApplication app(argc, argv);
    return gui::runProgram(options);
}
