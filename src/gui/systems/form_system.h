// Form_system (空调系统): the project's air systems, the rooms each serves, its
// type and settings; add, change and delete, and the rooms in no system.
#pragma once

#include <optional>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "systems/system_editing.h"

namespace gui {

class Form_system : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_system(QWidget* parent = nullptr);

    // The boxes as the core reads them.
    qinglan::SystemTexts texts() const;

public slots:
    void addSystem();
    void editSystem();
    void deleteSystem();

protected:
    void reload() override;

private:
    void showSystem(int row);
    // The name of the system chosen in the list; none, reported, when none is.
    std::optional<std::string> chosenName(const char* toDo);
    void fillList(const QString& select);

    GuiReporter reporter_;
    QListWidget* ListBox_systems;
    QLineEdit* Edit_name;
    QComboBox* ComboBox_type;
    QLineEdit* Edit_rooms;
    QLineEdit* Edit_floors;
    QComboBox* ComboBox_mode;
    QLineEdit* Edit_deltaT;
    QLineEdit* Edit_leavingRH;
    QLineEdit* Edit_minACH;
    QComboBox* ComboBox_freshAir;
    QLineEdit* Edit_fraction;
    QLineEdit* Edit_fanRise;
    QLabel* Label_unassigned;
    std::vector<qinglan::AirSystem> systems_;
};

}  // namespace gui
