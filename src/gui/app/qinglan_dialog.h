// The pattern every dialog of the program follows: its status text in panel 0
// while shown, the idle text when left by OK, Cancel or Quit, F1 and its help
// button opening their help contexts, its data reloaded at each showing, and
// its boxes as at program start again once another project is current.
#pragma once

#include <memory>
#include <string>

#include <QDialog>
#include <QString>

#include "app/box_snapshot.h"

namespace gui {

struct DialogInfo {
    QString caption;      // window title
    QString status;       // panel 0 while shown; empty leaves panel 0 as it is
    int f1Context;        // help context of F1; 0 = none (F1 then opens the main context 1)
    int helpContext;      // help context of its "帮助" button
};

class QinglanDialog : public QDialog {
    Q_OBJECT
public:
    QinglanDialog(const DialogInfo& info, QWidget* parent = nullptr);

    const DialogInfo& info() const { return info_; }

    // Asked before the dialog is left and before the program or the project
    // changes: false keeps the dialog as it is (the user cancelled).
    virtual bool mayLeave() { return true; }

public slots:
    // Closes the dialog through OK, Cancel or Quit: the status returns to idle.
    void leave(int result = QDialog::Rejected);
    // Leaves after a change to the project: panel 0 says what was done instead of the idle text.
    void leaveSaying(int result, const std::string& done);
    // Panel 0 says what was done while the dialog stays open, and still says it once the dialog is left.
    void say(const std::string& done);
    void openHelp();

protected:
    // Reads what the dialog shows from the files; called each time it is shown.
    virtual void reload() {}
    // Another project became current since the last showing: the boxes are
    // already back to their first state; state held beside them goes here.
    virtual void resetForProject() {}
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    // What say() last said since the dialog was shown; empty for nothing.
    const QString& said() const { return said_; }

private:
    void startAfreshForAnotherProject();

    DialogInfo info_;
    std::unique_ptr<BoxSnapshot> firstBoxes_;
    std::string projectShown_;
    QString said_;
};

}  // namespace gui
