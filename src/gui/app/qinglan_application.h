// The application object: an error that escapes a handler is shown in the
// default error box and the program goes on.
#pragma once

#include <QApplication>

namespace gui {

// The organisation, name and version the settings and --version use; set
// before the application object exists.
void nameTheProgram();

class QinglanApplication : public QApplication {
    Q_OBJECT
public:
    QinglanApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace gui
