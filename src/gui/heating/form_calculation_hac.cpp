// Form_calculation_HAC: the winter AC heat load of every room.
#include "app/form_registry.h"
#include "heating/heat_calculation_dialog.h"

namespace gui {

namespace {

// Adds two options to the shared heat dialog. The boxes are made in the constructor body because
// addCheckBox needs the row of boxes that the base constructor builds.
class Form_calculation_HAC : public HeatCalculationDialog {
public:
    explicit Form_calculation_HAC(QWidget* parent)
        : HeatCalculationDialog(qinglan::HeatRunKind::AcHeating,
                                {QStringLiteral("空调热负荷计算"), QStringLiteral(" 各房间空调热负荷计算"), 28, 46},
                                {QStringLiteral("空调热负荷计算结果表"), QStringLiteral("空调面积:"),
                                 QStringLiteral("空调设计计算总热负荷:"), QStringLiteral("自动计算一层地面热负荷"),
                                 QStringLiteral("Form_Output_HACE")},
                                parent) {
        // Storing the pointers in the base members is what makes calculate() read the boxes; a
        // null pointer would mean infiltration on and gains off.
        CheckBox_infiltration = addCheckBox(QStringLiteral("计算冷风渗透热负荷"), "CheckBox_infiltration");
        CheckBox_gains = addCheckBox(QStringLiteral("计算房间内热源热量(人员、灯具和设备）"), "CheckBox_gains");
    }
};

RegisterForm reg("Form_calculation_HAC", [](QWidget* p) { return new Form_calculation_HAC(p); });

}  // namespace

}  // namespace gui
