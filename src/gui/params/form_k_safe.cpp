// Form_K_safe: the safety factor every calculation applies.
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// A single-field dialog: the constructor binds one box, and ParameterDialog does the rest.
class Form_K_safe : public ParameterDialog {
public:
    explicit Form_K_safe(QWidget* parent)
        : ParameterDialog("Form_K_safe", {QStringLiteral("安全系数设置"), QStringLiteral(" 安全系数设定"), 16, 16},
                          parent) {
        auto* boxes = new QFormLayout;
        // No preset here: if reload() brings no text for this field, OK hands an empty string to
        // saveParameters().
        addNumberBox(boxes, QStringLiteral("安全系数："), "SafetyFactor", QString());
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(boxes);
        // addButtons() takes captions by position, so the order must stay OK, Cancel, Help.
        layout->addLayout(addButtons(Qt::Horizontal,
                                     {QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("帮助")}));
    }
};

RegisterForm reg("Form_K_safe", [](QWidget* p) { return new Form_K_safe(p); });

}  // namespace

}  // namespace gui
