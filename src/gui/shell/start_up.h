// The start of the desktop program: its arguments, the data directory, the
// main window and every dialog, then the message loop or a picture of one form.
#pragma once

#include <QString>
#include <QStringList>

namespace gui {

struct StartOptions {
    QString project;    // a .QTZ file opened at start
    QString grabForm;   // --grab FORM FILE.png: picture of one form, then exit
    QString grabFile;
    QString room;       // --room N: the form shows room N before the picture is taken
    QString usageError;
    QString answer;     // what --help or --version prints before the program ends
};

// Read before the screen is opened, so that --help, --version and a usage
// error need none. The picture file of --grab is the last argument that is
// not an option, after the project file if one is given.
StartOptions parseStartOptions(const QStringList& arguments);
// Tells what is wrong with the arguments and how to call the program.
void reportUsageError(const StartOptions& options);

// Runs the program; returns its exit code (0 done, 1 stopped with a message).
int runProgram(const StartOptions& options);

}  // namespace gui
