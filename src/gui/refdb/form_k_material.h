// Form_K_material: the materials editor, browsing the names and adding or
// editing one material at a time.
#pragma once

#include <cstdint>
#include <optional>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_K_material : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_K_material(QWidget* parent = nullptr);

protected:
    void reload() override;

private slots:
    void onAdd();
    void onEdit();
    void onDelete();
    void onOK();

private:
    // Browse: the list and its buttons; adding or editing: the four boxes,
    // "确定" and "取消", the list locked so the edited row cannot change.
    void setEditing(bool editing);
    void listNames();
    std::string selectedName() const;

    QListWidget* List_material;
    QLineEdit* Edit_Name;
    QLineEdit* Edit_Ruo;
    QLineEdit* Edit_K;
    QLineEdit* Edit_C;
    QPushButton* Button_Add;
    QPushButton* Button_Edit;
    QPushButton* Button_Delete;
    QPushButton* Button_OK;
    QPushButton* Button_Cancel;
    std::optional<int64_t> editedRow_;  // the row Edit loaded; none while adding
};

}  // namespace gui
