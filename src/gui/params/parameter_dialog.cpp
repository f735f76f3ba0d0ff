/*
 * Builds the controls of a parameter dialog and moves their contents to and from the system
 * parameter record. Derived constructors call the add functions, which enter each control in a map
 * under its field name. reload() then fills the controls from the project's parameter file, and
 * onOk() gathers them into one ParameterTexts and saves it. The field name is the only link
 * between a control and its stored value.
 */
#include "params/parameter_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/gui_reporter.h"

namespace gui {

// form_ is a reference, so the description returned by parameterForm() has to outlive the dialog.
ParameterDialog::ParameterDialog(const char* formName, const DialogInfo& info, QWidget* parent)
    : QinglanDialog(info, parent), form_(qinglan::parameterForm(formName)) {
    setModal(true);
}

QLineEdit* ParameterDialog::addNumberBox(QFormLayout* form, const QString& label, const char* field,
                                         const QString& initial) {
    return addFieldNumberRow(this, form, label, field, initial, numbers_);
}

QGroupBox* ParameterDialog::addChoiceGroup(const QString& title, const char* field, const QStringList& captions,
                                           int initial) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    // Button ids start at 1 to equal the stored codes. An initial outside 1 to the caption count
    // leaves the group unchecked.
    for (int code = 1; code <= captions.size(); ++code) {
        auto* button = new QRadioButton(captions[code - 1], group);
        button->setObjectName(QStringLiteral("RadioButton_%1_%2").arg(QLatin1String(field)).arg(code));
        button->setChecked(code == initial);
        buttons->addButton(button, code);
        layout->addWidget(button);
    }
    choices_[field] = buttons;
    return group;
}

QBoxLayout* ParameterDialog::addButtons(Qt::Orientation orientation, const QStringList& captions) {
    // A caption list that isn't empty must hold at least three texts, because they are read by
    // index below.
    QStringList texts = captions.isEmpty()
                            ? QStringList{QStringLiteral("确定(&O)"), QStringLiteral("取消(&C)"), QStringLiteral("帮助(&H)")}
                            : captions;
    auto* ok = new QPushButton(texts[0], this);
    auto* cancel = new QPushButton(texts[1], this);
    auto* help = new QPushButton(texts[2], this);
    ok->setObjectName(QStringLiteral("Button_OK"));
    cancel->setObjectName(QStringLiteral("Button_Cancel"));
    help->setObjectName(QStringLiteral("Button_Help"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ParameterDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);

    // The casts give both branches the common type that the conditional operator needs.
    QBoxLayout* row = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout);
    row->addStretch();
    for (auto* b : {ok, cancel, help}) row->addWidget(b);
    row->addStretch();
    return row;
}

void ParameterDialog::reload() {
    auto shown = qinglan::loadParameters(form_, AppContext::instance().project.paths.sys);
    // at() throws if the record names a field that has no box, so a derived dialog must add a
    // control for each field loaded.
    for (const auto& [field, text] : shown.numbers) numbers_.at(field)->setText(QString::fromStdString(text));
    // A stored code that matches no button leaves the group as it was.
    for (const auto& [field, code] : shown.choices)
        if (auto* button = choices_.at(field)->button(code)) button->setChecked(true);
}

void ParameterDialog::onOk() {
    qinglan::ParameterTexts typed;
    for (const auto& [field, box] : numbers_) typed.numbers[field] = box->text().toStdString();
    // checkedId() is -1 when nothing is checked; such a field is left out rather than saved with a
    // false code.
    for (const auto& [field, group] : choices_)
        if (group->checkedId() > 0) typed.choices[field] = group->checkedId();
    GuiReporter report(this);
    // The dialog closes only on success. Otherwise it stays open with the typed values still in
    // place.
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report, [&] {
            return qinglan::saveParameters(form_, AppContext::instance().project.paths.sys, typed, report);
        }))
        leave(QDialog::Accepted);
}

}  // namespace gui
