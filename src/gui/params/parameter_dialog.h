// The common frame of the seven system parameter dialogs: number boxes and
// option groups bound to fields of the system parameter record, and the
// buttons OK, Cancel and Help. A member only lays out its controls.
#pragma once

#include <map>
#include <string>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>

#include "app/qinglan_dialog.h"
#include "params/number_box.h"
#include "params/parameter_forms.h"

class QBoxLayout;
class QFormLayout;

namespace gui {

class ParameterDialog : public QinglanDialog {
    Q_OBJECT
public:
    ParameterDialog(const char* formName, const DialogInfo& info, QWidget* parent);

    QLineEdit* numberBox(const std::string& field) const { return numbers_.at(field); }
    QButtonGroup* choiceGroup(const std::string& field) const { return choices_.at(field); }

protected:
    // A number box with its label, added to `form`; named Edit_<field>.
    QLineEdit* addNumberBox(QFormLayout* form, const QString& label, const char* field, const QString& initial);
    // A group of option buttons coded 1, 2, ...; the button of `initial` checked.
    QGroupBox* addChoiceGroup(const QString& title, const char* field, const QStringList& captions, int initial);
    // "确定(&O)", "取消(&C)", "帮助(&H)" (or the given captions) in a row or column.
    QBoxLayout* addButtons(Qt::Orientation orientation, const QStringList& captions = {});

    void reload() override;

private slots:
    void onOk();

private:
    const qinglan::ParameterForm& form_;
    std::map<std::string, QLineEdit*> numbers_;
    std::map<std::string, QButtonGroup*> choices_;
};

}  // namespace gui
