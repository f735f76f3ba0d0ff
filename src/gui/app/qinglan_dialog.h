// The pattern every dialog of the program follows: its status text in panel 0
// while shown, the idle text when left by OK, Cancel or Quit, F1 and its help
// button opening their help contexts, its data reloaded at each showing.
#pragma once

#include <QDialog>
#include <QString>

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

public slots:
    // Closes the dialog through OK, Cancel or Quit: the status returns to idle.
    void leave(int result = QDialog::Rejected);
    void openHelp();

protected:
    // Reads what the dialog shows from the files; called each time it is shown.
    virtual void reload() {}
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    DialogInfo info_;
};

}  // namespace gui
