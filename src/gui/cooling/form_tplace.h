// The place picker: asked during a cooling run when the project's city has no
// cooling-load temperature correction of its own.
#pragma once

#include <string>

#include <QComboBox>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_tplace : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_tplace(QWidget* parent = nullptr);

    QComboBox* comboBox() const { return ComboBox_place; }

    // Shows the picker with the place chosen last time ("北京" the first
    // time) and returns the drop-down's text, whatever way it was closed.
    std::string pick();

    // The picker appears in the middle of the cooling run: the status panel
    // keeps the calculation dialog's text when it closes.
    void reject() override { QDialog::reject(); }

private:
    QComboBox* ComboBox_place;
};

}  // namespace gui
