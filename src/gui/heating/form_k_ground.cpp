/*
 * Asks for the mean heat-transfer coefficient of the ground and keeps it as the text of its edit
 * box, with no copy in the project. The heat dialogs open the form when their ground box is
 * ticked, and fetch the text through currentCoefficient() when they calculate.
 */
#include "heating/form_k_ground.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "heating/heating_parameters.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// The name has to match the strings used for the lookup in currentCoefficient() and in the heat
// dialogs.
RegisterForm reg("Form_K_ground", [](QWidget* p) { return new Form_K_ground(p); });

}  // namespace

Form_K_ground::Form_K_ground(QWidget* parent)
    : QinglanDialog({QStringLiteral("地面平均传热系数"), QString(), 0, 0}, parent) {
    setModal(true);
    auto* label = new QLabel(QStringLiteral("地面平均传热系数[w/(m<sup>2</sup>.C):"), this);
    label->setTextFormat(Qt::RichText);
    Edit_K = new QLineEdit(QString::fromLatin1(qinglan::designGroundCoefficient), this);
    Edit_K->setObjectName(QStringLiteral("Edit_K"));
    makeNumberBox(Edit_K);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(Edit_K);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

QString Form_K_ground::currentCoefficient() {
    // A lookup that gives no form, or one of another type, falls through to the design text.
    if (auto* form = qobject_cast<Form_K_ground*>(formInstance(QStringLiteral("Form_K_ground"))))
        return form->coefficientText();
    return QString::fromLatin1(qinglan::designGroundCoefficient);
}

}  // namespace gui
