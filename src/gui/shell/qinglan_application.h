// The application object: an error that escapes a handler is shown in the
// default error box and the program goes on; Qt's own dialogs and buttons
// speak Chinese like the rest of the program.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace gui {

// The organisation, name and version the settings and --version use; set
// before the application object exists.
void nameTheProgram();

class QinglanApplication : public QApplication {
    Q_OBJECT
public:
    QinglanApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator qtTexts_;
};

}  // namespace gui
