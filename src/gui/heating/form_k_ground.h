// Form_K_ground: the mean heat-transfer coefficient of the ground, kept as
// typed for the program's run and read by both heat runs.
#pragma once

#include <QLineEdit>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_K_ground : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_K_ground(QWidget* parent = nullptr);

    QString coefficientText() const { return Edit_K->text(); }

    // The one instance's text; the design text when the dialog was never made.
    static QString currentCoefficient();

protected:
    // Closing only hides it: the status panel stays the calling dialog's.
    void reject() override { done(QDialog::Rejected); }

private:
    QLineEdit* Edit_K;
};

}  // namespace gui
