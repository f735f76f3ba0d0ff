// Form_WH: surface heat transfer coefficients and colours of walls and roof.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Combines two number boxes with two colour groups; both kinds are collected by the inherited
// onOk() in one save.
class Form_WH : public ParameterDialog {
public:
    explicit Form_WH(QWidget* parent)
        : ParameterDialog("Form_WH", {QStringLiteral("维护结构参数设置"), QStringLiteral(" 围护结构参数设置"), 13, 13},
                          parent) {
        auto* boxes = new QFormLayout;
        addNumberBox(boxes, QStringLiteral("围护结构外表面放热系数(w/m².C):"), "AlphaOut", QStringLiteral("18.6"));
        addNumberBox(boxes, QStringLiteral("围护结构内表面放热系数(w/m².C):"), "AlphaIn", QStringLiteral("8.7"));
        // Both groups share this list, so a code means the same for wall and roof: 1 is medium, 2
        // is light.
        const QStringList colours = {QStringLiteral("中色"), QStringLiteral("浅色")};
        auto* groups = new QHBoxLayout;
        // Each call makes its own button group, so choosing a wall colour leaves the roof colour
        // alone.
        groups->addWidget(addChoiceGroup(QStringLiteral("外墙颜色"), "WallColour", colours, 1));
        groups->addWidget(addChoiceGroup(QStringLiteral("屋面颜色"), "RoofColour", colours, 1));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(boxes);
        layout->addLayout(groups);
        layout->addLayout(addButtons(Qt::Horizontal));
    }
};

RegisterForm reg("Form_WH", [](QWidget* p) { return new Form_WH(p); });

}  // namespace

}  // namespace gui
