// Form_Input: the rooms of the project one at a time, with their room row,
// their surface list and the ten kind panels that add and edit surface rows.
#pragma once

#include <map>
#include <optional>
#include <set>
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
#include "surfaces/input/typed_input.h"

class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

namespace gui {

class Form_Input : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_Input(QWidget* parent = nullptr);

    // The panel shown, nullptr when none is.
    KindPanel* openPanel() const;
    // Whether the open panel rewrites a row.
    bool editing() const { return edited_.has_value(); }
    // Asks "房间数据已修改，是否保存？" when a box was typed since its room or panel was shown.
    bool mayLeave() override;

public slots:
    // The room number typed and shown, as leaving the box does.
    void showRoomNumber(const QString& number);

protected:
    void reload() override;
    void resetForProject() override;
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
    // The dialog as it stands: the room, the room list and the surface list
    // above the kind buttons with their panels.
    void buildRoomGroup(QWidget* parent);
    QVBoxLayout* buildRoomSide();
    QGroupBox* buildRoomList();
    QGroupBox* buildSurfaceList();
    QGroupBox* buildKindButtons();
    QHBoxLayout* buildCalculateQuitHelp();
    qinglan::RoomTexts roomTexts() const;
    void setRoomTexts(const qinglan::RoomTexts& boxes);
    void showRoom();
    // Show room at the user's request: typed work is settled first.
    void goToRoom();
    qinglan::TypedInput typedInput() const;
    bool settleTyped();
    void takeRoomAsShown();
    void takePanelAsShown();
    void takeProposed(const qinglan::PanelTexts& before, const qinglan::PanelTexts& after);
    void showLines(const std::vector<qinglan::SurfaceLine>& lines);
    void clearSurfaceList();
    void listRooms();
    void selectRoom(const QString& number);
    void closePanel();
    void openKindPanel(int64_t faceNo, bool forEdit);
    void afterEditingDialog(const QString& form);

    GuiReporter reporter_;
    QString shownRoom_;                    // canonical number of the room whose data is shown
    std::vector<qinglan::SurfaceLine> lines_;
    std::optional<int64_t> edited_;        // rowid the open panel rewrites
    // What the room group and the open panel showed before the user typed.
    QString boxesRoom_;
    qinglan::RoomTexts shownBoxes_;
    qinglan::PanelTexts shownPanel_;
    std::set<int64_t> warnedWithoutRoomRow_;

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
