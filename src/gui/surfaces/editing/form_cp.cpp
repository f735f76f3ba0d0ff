// Form_CP: copies all rows of one room to a range of rooms, or of one floor to a range of floors.
#include <QCheckBox>
#include <QGridLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "store/catalogue.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/editing_controls.h"
#include "surfaces/editing/editing_summaries.h"

namespace gui {

namespace {

class Form_CP : public QinglanDialog {
public:
    explicit Form_CP(QWidget* parent)
        : QinglanDialog({QStringLiteral("复制数据"), QStringLiteral(" 复制房间数据"), 19, 19}, parent), report_(this) {
        setModal(true);
        auto* grid = new QGridLayout;
        // Both labels must exist before addRoomsOrFloors is called, because it runs the relabel
        // lambda once before it returns. They start without text and get it from that call.
        Label_source = new QLabel(this);
        Label_target = new QLabel(this);
        Edit_source = numberBox("Edit_source", this);
        grid->addWidget(Label_source, 1, 0, 1, 2);
        grid->addWidget(Edit_source, 1, 2, 1, 2);
        grid->addWidget(Label_target, 2, 0, 1, 4);
        // The helper fills grid row 0 with the modes and row 3 with the from and to boxes, leaving
        // rows 1 and 2 to this dialog. modes_ is not yet assigned when the lambda first runs, so
        // the lambda relies on its argument.
        modes_ = addRoomsOrFloors(grid, 3, QStringLiteral("复制房间数据"), QStringLiteral("复制楼层数据"), this,
                                  [this](bool rooms) {
                                      Label_source->setText(rooms ? QStringLiteral("被复制的房间号：")
                                                                  : QStringLiteral("被复制的楼层号："));
                                      Label_target->setText(rooms ? QStringLiteral("复制的房间号：")
                                                                  : QStringLiteral("复制的楼层号："));
                                  });
        // Off by default: a copy takes every field as it is.
        CheckBox_height = new QCheckBox(QStringLiteral("按目标楼层层高调整高度"), this);
        CheckBox_height->setObjectName(QStringLiteral("CheckBox_height"));
        CheckBox_height->setToolTip(
            QStringLiteral("房间、外墙和内墙的高度等于原楼层层高时，改为目标楼层的层高"));
        // Rows 0 to 3 are in use by now, so rowCount() is 4 and the check box gets the next free
        // row across all four columns.
        grid->addWidget(CheckBox_height, grid->rowCount(), 0, 1, 4);
        layOutAboveButtons(this, grid, [this] { onOk(); });
    }

private:
    void onOk() {
        const auto& project = AppContext::instance().project;
        // The source is one room or floor and the target a range, all handed over as typed text.
        // Reading the room button is enough, as the two modes exclude each other.
        const qinglan::CopyTexts typed{
            modes_.RadioButton_room->isChecked() ? qinglan::CopyMode::Room : qinglan::CopyMode::Floor,
            Edit_source->text().toStdString(), modes_.Edit_from->text().toStdString(),
            modes_.Edit_to->text().toStdString(), CheckBox_height->isChecked()};
        qinglan::CopyOutcome outcome;
        // The copy runs inside whileLocked, and its done flag decides whether the dialog closes.
        // On false nothing is summarised and the inputs stay for another try.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, report_, [&] {
                outcome = qinglan::copyRooms(project.paths.facec, project.paths.la,
                                             project.data(qinglan::files::copyScratch), typed, report_);
                return outcome.done;
            }))
            leaveSaying(QDialog::Accepted, qinglan::copySummary(outcome));
    }

    GuiReporter report_;
    // The struct holds plain pointers; the dialog owns the widgets as their Qt parent.
    RoomsOrFloors modes_;
    QLabel* Label_source;
    QLabel* Label_target;
    QLineEdit* Edit_source;
    QCheckBox* CheckBox_height;
};

RegisterForm reg("Form_CP", [](QWidget* p) { return new Form_CP(p); });

}  // namespace

}  // namespace gui
