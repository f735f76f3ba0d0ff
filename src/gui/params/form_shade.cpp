// Form_shade: the external shading of the windows, with a picture of the four dimensions.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"
#include "params/shade_picture.h"

namespace gui {

namespace {

// Places the drawing beside the boxes; the letters l, m, f and g in the labels are those
// ShadePicture draws, so a change to one needs the other.
class Form_shade : public ParameterDialog {
public:
    explicit Form_shade(QWidget* parent)
        : ParameterDialog("Form_shade", {QStringLiteral("外窗外遮阳设置"), QStringLiteral(" 外窗外遮阳设置"), 12, 12},
                          parent) {
        auto* group = new QGroupBox(QStringLiteral("外窗遮阳参数设置"), this);
        // The layout belongs to the group box, so added rows become children of the group. The
        // dialog still reaches the boxes through its field map.
        auto* boxes = new QFormLayout(group);
        const QString zero = QStringLiteral("0");
        addNumberBox(boxes, QStringLiteral("水平遮阳板突出长度l(m):"), "ShadeL", zero);
        addNumberBox(boxes, QStringLiteral("垂直遮阳板突出长度m(m):"), "ShadeM", zero);
        addNumberBox(boxes, QStringLiteral("水平遮阳板到窗口边的距离f(m):"), "ShadeF", zero);
        addNumberBox(boxes, QStringLiteral("垂直遮阳板到窗口边的距离g(m):"), "ShadeG", zero);
        auto* right = new QVBoxLayout;
        right->addWidget(group);
        // The stretch takes up spare height, keeping the group at the top and the buttons at the
        // bottom.
        right->addStretch();
        right->addLayout(addButtons(Qt::Horizontal));
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(new ShadePicture(this));
        layout->addLayout(right);
    }
};

RegisterForm reg("Form_shade", [](QWidget* p) { return new Form_shade(p); });

}  // namespace

}  // namespace gui
