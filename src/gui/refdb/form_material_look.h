// Form_material_Look: the materials table in a grid, from which the U-value
// calculator takes a conductivity.
#pragma once

#include <optional>
#include <string>

#include <QTableWidget>

#include "app/qinglan_dialog.h"

namespace gui {

struct PickedMaterial {
    std::string name;
    std::string conductivity;  // K as the calculator's box takes it
};

class Form_material_Look : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_material_Look(QWidget* parent = nullptr);

    // What "选取(&S)" took at the last showing; nothing after "退出(&Q)" or
    // when no row was selected.
    const std::optional<PickedMaterial>& picked() const { return picked_; }

protected:
    void reload() override;

private slots:
    void onSelect();

private:
    void moveTo(int row);

    QTableWidget* Grid_material;
    std::optional<PickedMaterial> picked_;
};

}  // namespace gui
