// Form_Input: the rooms of the project one at a time, with their room row,
// their surface list and the ten kind panels that add and edit surface rows.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"
#include "surfaces/kind_panel.h"
#include "surfaces/input/room_input.h"

namespace gui {

class Form_Input : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_Input(QWidget* parent = nullptr);

    // The panel shown, nullptr when none is.
    KindPanel* openPanel() const;
    // Whether the open panel rewrites a row.
    bool editing() const { return edited_.has_value(); }

public slots:
    // The room number typed and shown, as leaving the box does.
    void showRoomNumber(const QString& number);

protected:
    void reload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onNumberLeft();
    void onAdd();
    void onSaveRoom();
    void onClearRoom();
    void onAreaMode(bool ticked);
    void onRoomChosen(QListWidgetItem* item);
    void onEditEntry();
    void onDeleteEntry();
    void onKindButton(int64_t faceNo);
    void onPanelSave();
    void onDirectionChanged(const QString& direction);
    void onWindowNameChanged(const QString& name);

private:
    void buildRoomGroup(QWidget* parent);
    qinglan::RoomTexts roomTexts() const;
    void setRoomTexts(const qinglan::RoomTexts& boxes);
    void showRoom();
    void showLines(const std::vector<qinglan::SurfaceLine>& lines);
    void clearSurfaceList();
    void listRooms();
    void selectRoom(const QString& number);
    void addRoomToList(const QString& number);
    void closePanel();
    void openKindPanel(int64_t faceNo, bool forEdit);
    void afterEditingDialog(const QString& form);

    GuiReporter reporter_;
    QString shownRoom_;                    // canonical number of the room whose data is shown
    std::vector<qinglan::SurfaceLine> lines_;
    std::optional<int64_t> edited_;        // rowid the open panel rewrites

    QLineEdit* Edit_RoomNo;
    QComboBox* ComboBox_RoomName;
    QLineEdit* Edit_length;
    QLineEdit* Edit_width;
    QLineEdit* Edit_height;
    QLineEdit* Edit_temperature;
    QLineEdit* Edit_humidity;
    QLineEdit* Edit_fresh;
    QCheckBox* CheckBox_area;
    QLineEdit* Edit_area;
    QLabel* Label_length;
    QLabel* Label_width;
    QListWidget* List_room;
    QListWidget* List_face;
    QStackedWidget* Panels;
    std::map<int64_t, KindPanel*> panels_;
    std::map<int64_t, QPushButton*> kindButtons_;
};

}  // namespace gui
