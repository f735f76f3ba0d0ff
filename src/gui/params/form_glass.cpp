// Form_glass: refractive index and extinction coefficient of the window glass.
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Adds two number boxes and the buttons; loading, saving and closing are inherited from
// ParameterDialog, which finds the boxes by the field names given here.
class Form_glass : public ParameterDialog {
public:
    explicit Form_glass(QWidget* parent)
        : ParameterDialog("Form_glass",
                          {QStringLiteral("外窗玻璃参数设置"), QStringLiteral(" 外窗玻璃参数和围护结构放热系数设置"), 11, 11},
                          parent) {
        auto* boxes = new QFormLayout;
        // The preset text stands until reload() brings a stored one. The field name must match the
        // parameter record, as reload() looks boxes up by it.
        addNumberBox(boxes, QStringLiteral("窗户玻璃折射率:"), "GlassIndex", QStringLiteral("1.515"));
        addNumberBox(boxes, QStringLiteral("窗户玻璃消光系数:"), "GlassExtinction", QStringLiteral("0.04574"));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(boxes);
        layout->addLayout(addButtons(Qt::Horizontal));
    }
};

RegisterForm reg("Form_glass", [](QWidget* p) { return new Form_glass(p); });

}  // namespace

}  // namespace gui
