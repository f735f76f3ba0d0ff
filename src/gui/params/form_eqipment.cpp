// Form_eqipment: the factors of equipment loads and where the motors stand.
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Supplies only the fields and their layout. Loading, checking and saving are not overridden here,
// so a change to those belongs in ParameterDialog and not in this class.
class Form_eqipment : public ParameterDialog {
public:
    explicit Form_eqipment(QWidget* parent)
        : ParameterDialog("Form_eqipment", {QStringLiteral("设备参数设置"), QStringLiteral(" 设备参数设置"), 15, 15},
                          parent) {
        auto* boxes = new QFormLayout;
        // Each row gives a label, the key of the field and a starting text. The key identifies the
        // value, so a label may be reworded freely but a key may not.
        addNumberBox(boxes, QStringLiteral("同时使用系数:"), "EquipSimultaneity", QStringLiteral("0.7"));
        addNumberBox(boxes, QStringLiteral("利用系数:"), "EquipUtilisation", QStringLiteral("0.8"));
        addNumberBox(boxes, QStringLiteral("通风保温系数:"), "EquipVentFactor", QStringLiteral("0.8"));
        addNumberBox(boxes, QStringLiteral("电动机的效率"), "MotorEfficiency", QStringLiteral("0.8"));
        addNumberBox(boxes, QStringLiteral("输入功率系数:"), "EquipInputFactor", QStringLiteral("0.7"));
        addNumberBox(boxes, QStringLiteral("平时实耗功率与设计最大功率之比:"), "EquipPowerRatio", QStringLiteral("0.5"));
        // The form layout has no owner until addLayout() places it in this one, which belongs to
        // the dialog.
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(boxes);
        layout->addWidget(addChoiceGroup(QStringLiteral("设备类型"), "EquipPlacement",
                                         {QStringLiteral("电动机和工艺设备均在空调房间内"),
                                          QStringLiteral("只有电动机在空调房间内"),
                                          QStringLiteral("只有工艺设备均在空调房间内")},
                                         1));
        layout->addLayout(addButtons(Qt::Horizontal));
    }
};

// The registry knows the dialog by exactly this spelling.
RegisterForm reg("Form_eqipment", [](QWidget* p) { return new Form_eqipment(p); });

}  // namespace

}  // namespace gui
