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
    bool version = false;  // --version: print the version and exit
    QString usageError;
};

// Read before the application object exists, so that a usage error needs no screen.
StartOptions parseStartOptions(const QStringList& arguments);
// Tells what is wrong with the arguments and how to call the program.
void reportUsageError(const StartOptions& options);
// Prints "qinglan" and the version to standard output.
void printVersion();

// Runs the program; returns its exit code (0 done, 1 stopped with a message).
int runProgram(const StartOptions& options);

}  // namespace gui
