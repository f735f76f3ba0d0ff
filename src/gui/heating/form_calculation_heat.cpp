// Form_calculation_heat: the space-heating load of every room.
#include "app/form_registry.h"
#include "heating/heat_calculation_dialog.h"

namespace gui {

namespace {

// Only supplies captions and the run kind. Since no extra boxes are added, both box pointers of
// the base stay null, and calculate() therefore runs with infiltration counted and internal gains
// left out.
class Form_calculation_heat : public HeatCalculationDialog {
public:
    explicit Form_calculation_heat(QWidget* parent)
        : HeatCalculationDialog(qinglan::HeatRunKind::SpaceHeating,
                                {QStringLiteral("采暖负荷计算"), QStringLiteral(" 各房间采暖负荷计算"), 28, 49},
                                {QStringLiteral("采暖负荷计算结果表"), QStringLiteral("采暖面积:"),
                                 QStringLiteral("采暖设计计算总负荷:"), QStringLiteral("自动计算一层地面负荷"),
                                 QStringLiteral("Form_Output_HE")},
                                parent) {}
};

RegisterForm reg("Form_calculation_heat", [](QWidget* p) { return new Form_calculation_heat(p); });

}  // namespace

}  // namespace gui
