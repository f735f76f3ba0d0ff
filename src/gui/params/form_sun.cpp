// Form_sun: the ground around the building and the atmospheric transparency.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Two option groups side by side above the button row; ParameterDialog turns the checked buttons
// into stored codes and back.
class Form_sun : public ParameterDialog {
public:
    explicit Form_sun(QWidget* parent)
        : ParameterDialog("Form_sun", {QStringLiteral("太阳辐射参数设置"), QStringLiteral(" 太阳辐射参数设置"), 10, 10},
                          parent) {
        auto* groups = new QHBoxLayout;
        // Codes follow caption order from 1, so preset 3 checks the green lawn. Moving a caption
        // would change the meaning of codes already saved.
        groups->addWidget(addChoiceGroup(QStringLiteral("建筑物外地面情况"), "GroundType",
                                         {QStringLiteral("新混凝土"), QStringLiteral("旧混凝土"), QStringLiteral("绿草地"),
                                          QStringLiteral("碎石"), QStringLiteral("沥青砾石屋顶"),
                                          QStringLiteral("沥青停车场")},
                                         3));
        // Here the code equals the grade in the caption: preset 4 checks grade 4. The list must
        // therefore start at grade 1 and skip none.
        groups->addWidget(addChoiceGroup(QStringLiteral("大气透明度等级"), "ClarityGrade",
                                         {QStringLiteral("1级"), QStringLiteral("2级"), QStringLiteral("3级"),
                                          QStringLiteral("4级"), QStringLiteral("5级"), QStringLiteral("6级")},
                                         4));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(groups);
        layout->addLayout(addButtons(Qt::Horizontal));
    }
};

RegisterForm reg("Form_sun", [](QWidget* p) { return new Form_sun(p); });

}  // namespace

}  // namespace gui
