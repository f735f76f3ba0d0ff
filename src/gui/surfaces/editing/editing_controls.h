// The controls the editing dialogs share: the range group "修改范围", the
// change mode "替代"/"覆盖", a number box with its label, the button row.
#pragma once

#include <functional>
#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/qinglan_dialog.h"
#include "app/qt_glue.h"
#include "surfaces/editing/room_range.h"

class QBoxLayout;
class QGridLayout;

namespace gui {

// "全部" (default), optionally "房间" with 从 … 号 到 … 号, and "楼层" with
// 从 … 层 到 … 层; only the chosen line's boxes and labels are enabled.
class RangeGroup : public QGroupBox {
    Q_OBJECT
public:
    RangeGroup(bool withRooms, QWidget* parent);
    qinglan::RangeTexts texts() const;

private:
    struct Line {
        QRadioButton* choice;
        QLineEdit* from;
        QLineEdit* to;
        QList<QLabel*> labels;
    };
    Line addLine(QGridLayout* grid, int row, const QString& caption, const QString& unit, const char* name);
    void follow();

    QRadioButton* RadioButton_all;
    Line rooms_{};
    Line floors_{};
};

// "替代" (replace) and "覆盖" (overwrite, the default) side by side.
class ModeChoice : public QWidget {
    Q_OBJECT
public:
    explicit ModeChoice(QWidget* parent);
    bool replace() const { return RadioButton_replace->isChecked(); }

signals:
    void changed(bool replace);

private:
    QRadioButton* RadioButton_replace;
    QRadioButton* RadioButton_overwrite;
};

// The room and floor modes of the copy and delete dialogs, side by side on
// the first row of `grid` (the room mode chosen), and "从：" … "到：" on
// `boxesRow`. `relabel` is told the mode now and at every change.
struct RoomsOrFloors {
    QRadioButton* RadioButton_room;
    QRadioButton* RadioButton_layer;
    QLineEdit* Edit_from;
    QLineEdit* Edit_to;
};
RoomsOrFloors addRoomsOrFloors(QGridLayout* grid, int boxesRow, const QString& rooms, const QString& floors,
                               QWidget* parent, const std::function<void(bool rooms)>& relabel);

// "确定(&O)", "取消(&C)", "帮助(&H)"; OK runs `onOk`, Cancel leaves, Help opens the dialog's topic.
QBoxLayout* okCancelHelp(QinglanDialog* dialog, const std::function<void()>& onOk);
// `grid` above that row of buttons, the whole of the dialog.
void layOutAboveButtons(QinglanDialog* dialog, QGridLayout* grid, const std::function<void()>& onOk);

}  // namespace gui
