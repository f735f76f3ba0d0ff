// Form_RoomName: the shared room names per building type, added and deleted.
#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_RoomName : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_RoomName(QWidget* parent = nullptr);

protected:
    void reload() override;

private slots:
    void onBuildingChosen(QListWidgetItem* item);
    void onAdd();
    void onEdit();
    void onSave();
    void onDelete();

private:
    std::string selectedName() const;
    void listBuildingTypes();
    void listRoomNames();

    QListWidget* List_building;
    QListWidget* List_room;
    QLineEdit* Edit_building;
    QLineEdit* Edit_room;
};

}  // namespace gui
