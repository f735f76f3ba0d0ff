// Form_Del: deletes all rows of a range of rooms or of floors.
#include <QGridLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "surfaces/editing/delete_rooms.h"
#include "surfaces/editing/editing_controls.h"
#include "surfaces/editing/editing_summaries.h"

namespace gui {

namespace {

class Form_Del : public QinglanDialog {
public:
    explicit Form_Del(QWidget* parent)
        : QinglanDialog({QStringLiteral("删除数据"), QStringLiteral(" 删除房间数据"), 20, 20}, parent), report_(this) {
        setModal(true);
        auto* grid = new QGridLayout;
        // Made before addRoomsOrFloors, whose first relabel call already writes into it.
        Label_range = new QLabel(this);
        grid->addWidget(Label_range, 1, 0, 1, 4);
        // Row 0 takes the modes and row 2 the two boxes, with the label between them on row 1.
        // Each switch of mode changes the label's wording and leaves the typed numbers alone.
        modes_ = addRoomsOrFloors(grid, 2, QStringLiteral("删除房间数据"), QStringLiteral("删除楼层数据"), this,
                                  [this](bool rooms) {
                                      Label_range->setText(rooms ? QStringLiteral("被删除房间号：")
                                                                 : QStringLiteral("被删除楼层号："));
                                  });
        layOutAboveButtons(this, grid, [this] { onOk(); });
    }

private:
    void onOk() {
        // An unchecked room button means floors, so the same two boxes are read as room or as
        // floor numbers depending on this mode.
        const qinglan::DeleteTexts typed{
            modes_.RadioButton_room->isChecked() ? qinglan::DeleteMode::Rooms : qinglan::DeleteMode::Floors,
            modes_.Edit_from->text().toStdString(), modes_.Edit_to->text().toStdString()};
        qinglan::DeleteOutcome outcome;
        // outcome is filled inside the lock and used after it for the summary. If done is false,
        // the dialog stays open and keeps the typed range.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, report_, [&] {
                outcome = qinglan::deleteRooms(AppContext::instance().project.paths.facec, typed, report_);
                return outcome.done;
            }))
            leaveSaying(QDialog::Accepted, qinglan::deleteSummary(outcome));
    }

    GuiReporter report_;
    RoomsOrFloors modes_;
    QLabel* Label_range;
};

RegisterForm reg("Form_Del", [](QWidget* p) { return new Form_Del(p); });

}  // namespace

}  // namespace gui
