// The seven batch-change dialogs on one pattern: the range group, replace or
// overwrite, and for each offered field a check box with its new value and,
// for replace mode, its old value.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "surfaces/editing/batch_change.h"
#include "surfaces/editing/editing_controls.h"
#include "surfaces/editing/editing_summaries.h"

namespace gui {

namespace {

// A value input: an editable drop-down for a listed field, else a number box.
QWidget* valueInput(const qinglan::ChangeField& f, bool withEmptyItem, const QString& name, QWidget* parent) {
    // textOf() depends on this split: an input that is no combo box is read as a line edit.
    if (f.items.empty()) return numberBox(name.toLatin1().constData(), parent);
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Typed text stays in the edit line and is not added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : f.items) box->addItem(q(item));
    if (withEmptyItem) box->addItem(QString());
    // Set after the items are added, because adding the first item to an empty box can change the
    // current text.
    box->setCurrentText(q(f.initial));
    return box;
}

// Reads either kind of input made by valueInput(); the cast is unchecked, so a further kind of
// widget needs its own branch here.
std::string textOf(const QWidget* input) {
    if (auto* box = qobject_cast<const QComboBox*>(input)) return box->currentText().toStdString();
    return static_cast<const QLineEdit*>(input)->text().toStdString();
}

// One dialog class for all rows of the table below. The kind's field list decides which input rows
// the constructor builds, and onOk() walks the same rows to collect the request.
class BatchChangeDialog : public QinglanDialog {
public:
    // kind has to be a name that findChangeKind() knows, since its result is dereferenced here.
    // The dialog keeps a reference to it, so the kind must outlive the dialog.
    BatchChangeDialog(const DialogInfo& info, const QString& group, const char* kind, QWidget* parent)
        : QinglanDialog(info, parent), kind_(*qinglan::findChangeKind(kind)), report_(this) {
        setModal(true);
        range_ = new RangeGroup(true, this);
        mode_ = new ModeChoice(this);
        auto* olds = new QGroupBox(QStringLiteral("原数据"), this);
        olds->setObjectName(QStringLiteral("Group_old"));
        auto* news = new QGroupBox(QStringLiteral("新数据"), this);
        auto* oldGrid = new QGridLayout(olds);
        auto* newGrid = new QGridLayout(news);
        int row = 0;
        for (const auto& f : kind_.fields) {
            const QString field = q(f.field);
            Field entry;
            entry.field = f.field;
            entry.ticked = new QCheckBox(q(f.label), news);
            entry.ticked->setObjectName(QStringLiteral("CheckBox_") + field);
            entry.newValue =
                valueInput(f, f.rule == qinglan::ValueRule::ListedOrEmpty, QStringLiteral("New_") + field, news);
            // The old value never offers the empty item, even for a field whose new value may be
            // empty.
            entry.oldValue = valueInput(f, false, QStringLiteral("Old_") + field, olds);
            newGrid->addWidget(entry.ticked, row, 0);
            newGrid->addWidget(entry.newValue, row, 1);
            oldGrid->addWidget(new QLabel(q(f.label), olds), row, 0);
            oldGrid->addWidget(entry.oldValue, row, 1);
            // Kept in the order of kind_.fields, which is also the order in which ticked fields
            // enter the request.
            fields_.push_back(entry);
            ++row;
        }
        // Starts disabled; from then on the flag sent by ModeChoice::changed switches the group on
        // and off.
        olds->setEnabled(false);
        connect(mode_, &ModeChoice::changed, olds, &QWidget::setEnabled);

        auto* frame = new QGroupBox(group, this);
        auto* values = new QHBoxLayout;
        values->addWidget(olds);
        values->addWidget(news);
        auto* inner = new QVBoxLayout(frame);
        inner->addWidget(range_);
        inner->addWidget(mode_);
        inner->addLayout(values);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(frame);
        layout->addLayout(okCancelHelp(this, [this] { onOk(); }));
    }

private:
    // Ties a field's name to its three inputs. The widgets belong to their Qt parents, so copying
    // or dropping an entry frees nothing.
    struct Field {
        std::string field;
        QCheckBox* ticked;
        QWidget* newValue;
        QWidget* oldValue;
    };

    void onOk() {
        qinglan::ChangeRequest request{range_->texts(), mode_->replace(), {}};
        // Unticked fields are left out altogether. The old value goes along in both modes, and the
        // replace flag in the request tells them apart.
        for (const auto& f : fields_)
            if (f.ticked->isChecked()) request.ticked.push_back({f.field, textOf(f.newValue), textOf(f.oldValue)});
        const auto& paths = AppContext::instance().project.paths;
        // Declared outside the lambda, because the summary below needs it after the locked work
        // has ended.
        qinglan::ChangeOutcome outcome;
        // The change runs inside whileLocked(), and the lambda reports whether it was done. If the
        // call yields false, the dialog stays open with the user's entries.
        if (whileLocked(qinglan::ProjectAccess::SaveShown, report_, [&] {
                outcome = qinglan::changeSurfaces(paths.facec, paths.prg, kind_, request, report_);
                return outcome.done;
            }))
            leaveSaying(QDialog::Accepted, qinglan::changeSummary(outcome, kind_.faceNo));
    }

    const qinglan::ChangeKind& kind_;
    GuiReporter report_;
    RangeGroup* range_;
    ModeChoice* mode_;
    std::vector<Field> fields_;
};

// What distinguishes one batch-change dialog from another; form is the name it is registered
// under, kind the key for findChangeKind().
struct Member {
    const char* form;
    const char* caption;
    const char* group;
    const char* kind;
    int help;
    const char* status;
};

// A new dialog of this pattern needs just a row here, provided its kind is known to
// findChangeKind().
const Member members[] = {
    {"Form_chg_wall", "修改外墙数据", "外墙数据修改", "wall", 22, " 修改外墙数据"},
    {"Form_chg_proof", "修改屋面数据", "屋面数据修改", "roof", 23, " 修改屋面数据"},
    {"Form_chg_win", "修改外窗数据", "外窗数据修改", "window", 24, " 修改外窗数据"},
    {"Form_chg_room", "修改室内设计参数", "室内设计参数修改", "room", 21, " 修改室内设计参数数据"},
    {"Form_chg_man", "修改人员数据", "人员数据修改", "people", 25, " 修改人员数据"},
    {"Form_chg_light", "修改灯具数据", "灯具数据修改", "light", 26, " 修改灯具数据"},
    {"Form_chg_eqi", "修改设备数据", "设备数据修改", "equipment", 27, " 修改设备数据"},
};

// The bool exists so that the loop runs during static initialisation, before the forms are
// created.
const bool registered = [] {
    for (const Member& m : members)
        RegisterForm(QString::fromLatin1(m.form), [m](QWidget* p) {
            const DialogInfo info{QString::fromUtf8(m.caption), QString::fromUtf8(m.status), m.help, m.help};
            return new BatchChangeDialog(info, QString::fromUtf8(m.group), m.kind, p);
        });
    return true;
}();

}  // namespace

}  // namespace gui
