/*
 * Builds the button row and wires it to the given dialog. The dialog is the context of each
 * connection, so none outlives it. The returned layout has no parent yet: the caller must add it
 * to its own.
 */
#include "widgets/calculation_buttons.h"

#include <QPushButton>

#include "app/form_registry.h"
#include "app/named_button.h"

namespace gui {

QHBoxLayout* calculationButtons(QinglanDialog* dialog, const QString& outputForm, std::function<void()> calculate) {
    auto* run = namedButton(QStringLiteral("计算(&T)"), "Button_Calculate", dialog);
    auto* output = namedButton(QStringLiteral("输出(&O)"), "Button_Output", dialog);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", dialog);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", dialog);
    // Decided once, while the row is built; a form registered later would not enable the button.
    output->setEnabled(formExists(outputForm));
    QObject::connect(run, &QPushButton::clicked, dialog, std::move(calculate));
    QObject::connect(output, &QPushButton::clicked, dialog, [outputForm] {
        // The form is looked up at each click, and a null result does nothing. The cast requires
        // that the form registered under this name is a QDialog.
        if (auto* form = formInstance(outputForm)) static_cast<QDialog*>(form)->exec();
    });
    QObject::connect(quit, &QPushButton::clicked, dialog, [dialog] { dialog->leave(); });
    QObject::connect(help, &QPushButton::clicked, dialog, &QinglanDialog::openHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {run, output, quit, help}) buttons->addWidget(b);
    return buttons;
}

}  // namespace gui
