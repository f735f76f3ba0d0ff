// Form_room: furniture and air supply, room construction and floor.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/form_registry.h"
#include "params/parameter_dialog.h"

namespace gui {

namespace {

// Three option groups, each with its own stored code, stand left of a column of buttons. The
// constructor has no load or save logic of its own.
class Form_room : public ParameterDialog {
public:
    explicit Form_room(QWidget* parent)
        : ParameterDialog("Form_room", {QStringLiteral("室内结构参数设置"), QStringLiteral(" 室内结构参数设置"), 14, 14},
                          parent) {
        auto* groups = new QVBoxLayout;
        // A caption's place in the list is its stored code, counted from 1. Inserting or
        // reordering captions would change what saved codes mean; new ones belong at the end. The
        // preset 2 checks the ordinary furniture without carpet.
        groups->addWidget(addChoiceGroup(
            QStringLiteral("室内家具和送回风量"), "FurnitureType",
            {QStringLiteral("简单的重型家具,无地毯；天花板下送风和回风，风量小于9m³/(h.m²)"),
             QStringLiteral("普通家具,无地毯；天花板下送风和回风，风量大于9m³/(h.m²)"),
             QStringLiteral("普通家具；天花板下送风，沿天花板灯具回风，风量大于9m³/(h.m²)"),
             QStringLiteral("任何类型家具；通过灯具用风道回风。")},
            2));
        auto* lower = new QHBoxLayout;
        lower->addWidget(addChoiceGroup(QStringLiteral("房间结构"), "RoomStructure",
                                        {QStringLiteral("轻型"), QStringLiteral("中型"), QStringLiteral("重型")}, 1));
        // Preset 2 checks the second caption, the 76 mm concrete floor.
        lower->addWidget(addChoiceGroup(QStringLiteral("房间地板"), "FloorType",
                                        {QStringLiteral("50mm厚木地板"), QStringLiteral("76mm厚混凝土地板"),
                                         QStringLiteral("152mm厚混凝土地板"), QStringLiteral("203mm厚混凝土地板"),
                                         QStringLiteral("305mm厚混凝土地板")},
                                        2));
        groups->addLayout(lower);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(groups);
        // The column joins the outer horizontal layout last, which puts the buttons at the right
        // edge.
        layout->addLayout(addButtons(Qt::Vertical));
    }
};

RegisterForm reg("Form_room", [](QWidget* p) { return new Form_room(p); });

}  // namespace

}  // namespace gui
