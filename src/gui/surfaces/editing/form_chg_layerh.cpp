// Form_chg_layerH: a new floor height for the room rows and walls, the floor
// table and the standard floor height.
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "surfaces/editing/editing_controls.h"
#include "surfaces/editing/editing_summaries.h"
#include "surfaces/editing/floor_heights.h"

namespace gui {

namespace {

class Form_chg_layerH : public QinglanDialog {
public:
    explicit Form_chg_layerH(QWidget* parent)
        : QinglanDialog({QStringLiteral("修改层高"), QStringLiteral(" 修改层高数据"), 22, 43}, parent), report_(this) {
        setModal(true);
        // Built without the room line, so texts() answers with the floors mode or the default one.
        // That is why onOk() can describe the range with a single bool.
        range_ = new RangeGroup(false, this);
        mode_ = new ModeChoice(this);
        Edit_old = numberBox("Edit_old", this);
        Edit_new = numberBox("Edit_new", this);
        auto* oldLabel = new QLabel(QStringLiteral("原层高(m):"), this);
        auto* heights = new QGroupBox(QStringLiteral("层高修改"), this);
        auto* form = new QFormLayout(heights);
        form->addRow(mode_);
        form->addRow(oldLabel, Edit_old);
        form->addRow(new QLabel(QStringLiteral("新层高(m):"), this), Edit_new);
        auto follow = [this, oldLabel](bool replace) {
            Edit_old->setEnabled(replace);
            oldLabel->setEnabled(replace);
        };
        // ModeChoice starts on overwrite without sending a signal, so the old height is disabled
        // here by hand; later switches arrive through changed.
        follow(false);
        connect(mode_, &ModeChoice::changed, this, follow);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(range_);
        layout->addWidget(heights);
        layout->addLayout(okCancelHelp(this, [this] { onOk(); }));
    }

private:
    void onOk() {
        const auto range = range_->texts();
        // The old height goes along even while its box is disabled; the replace flag before it
        // tells which mode was chosen.
        const qinglan::FloorHeightTexts typed{range.mode == qinglan::RangeMode::Floors, range.from, range.to,
                                              mode_->replace(), Edit_old->text().toStdString(),
                                              Edit_new->text().toStdString()};
        qinglan::FloorHeightOutcome outcome;
        // The texts are read before the lock is asked for. outcome lives outside the lambda
        // because the summary needs it afterwards; if done is false, the dialog stays open with
        // the typed values in place.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, report_, [&] {
                outcome = qinglan::changeProjectFloorHeights(AppContext::instance().project, typed, report_);
                return outcome.done;
            }))
            leaveSaying(QDialog::Accepted, qinglan::floorHeightSummary(outcome, typed.newHeight));
    }

    GuiReporter report_;
    RangeGroup* range_;
    ModeChoice* mode_;
    QLineEdit* Edit_old;
    QLineEdit* Edit_new;
};

// Runs during static initialisation. The anonymous namespace keeps this reg apart from those of
// the other forms.
RegisterForm reg("Form_chg_layerH", [](QWidget* p) { return new Form_chg_layerH(p); });

}  // namespace

}  // namespace gui
