/*
 * Runs a heat-load calculation of one kind, fixed at construction, and shows its stored rows in an
 * editable grid with a summary above. reload fills the grid and the summary from the store at each
 * showing, and calculate does so after a run, taking the summary from the run itself. Writes,
 * whether a run or a typed cell, go through whileLocked, which also tells the main window after a
 * success. The ground coefficient is not held here but read from Form_K_ground when a run starts.
 */
#include "heating/heat_calculation_dialog.h"

#include <algorithm>

#include <QFont>
#include <QLabel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "base/numbers.h"
#include "heating/form_k_ground.h"
#include "heating/heat_result_columns.h"
#include "heating/heat_results.h"
#include "heating/heat_run.h"
#include "project/run_digest.h"
#include "store/room_order.h"
#include "reports/stored_cooling_results.h"
#include "store/store_error.h"
#include "widgets/calculation_buttons.h"

namespace gui {

namespace {

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

}  // namespace

HeatCalculationDialog::HeatCalculationDialog(qinglan::HeatRunKind kind, const DialogInfo& info,
                                             const HeatDialogTexts& texts, QWidget* parent)
    : QinglanDialog(info, parent), kind_(kind), reporter_(this) {
    setModal(true);
    auto* title = new QLabel(texts.title, this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    // showSummary fills these labels by position, so a label added or moved here needs the same
    // change in its list.
    summary_ = new SummaryValues({{{QStringLiteral("建筑物名称:"), "Label_name", {}},
                                   {QStringLiteral("建筑总面积:"), "Label_area", QStringLiteral("m²")}},
                                  {{texts.areaCaption, "Label_heated", QStringLiteral("m²")},
                                   {texts.totalCaption, "Label_total", QStringLiteral("w")},
                                   {QStringLiteral("单位面积热负荷:"), "Label_perArea", QStringLiteral("W/m²")}}},
                                 this);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Label_note"));
    note_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    // The grid edits the stored results in place, as a table-bound grid does.
    auto* rows = new TableRowsModel(
        qinglan::heatResultColumns(kind), this,
        [this](int64_t rowid, const qinglan::TableColumn& column, const std::string& typed) {
            // The edit runs only once the lock is held. SaveShown has it refused when another
            // program changed the project after this dialog read it.
            whileLocked(qinglan::ProjectAccess::SaveShown, reporter_,
                        [&] { return qinglan::editHeatResult(project(), kind_, rowid, column.field, typed, reporter_); });
        },
        [this] { return qinglan::byRoomNumber(qinglan::readHeatResults(project(), kind_)); });
    Grid = new TableGrid(rows, "Grid", this);
    Grid->verticalHeader()->hide();

    CheckBox_ground = new QCheckBox(texts.groundBox, this);
    CheckBox_ground->setObjectName(QStringLiteral("CheckBox_ground"));
    connect(CheckBox_ground, &QCheckBox::toggled, this, [](bool ticked) {
        // Ticking opens the coefficient dialog and waits for it; unticking does nothing more. The
        // dialog's result is ignored, so the box stays ticked however it was closed.
        if (!ticked) return;
        if (auto* ground = formInstance(QStringLiteral("Form_K_ground")))
            static_cast<QDialog*>(ground)->exec();
    });

    // Created in this constructor so that a derived one can already call addCheckBox.
    boxes_ = new QHBoxLayout;
    boxes_->addWidget(CheckBox_ground);
    auto* buttons = calculationButtons(this, texts.outputForm, [this] { calculate(); });
    buttons->insertLayout(0, boxes_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(summary_);
    layout->addWidget(note_);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(1000, 560);
}

// The new box goes to the right of those already there. calculate sees it only if the caller
// stores the pointer in CheckBox_infiltration or CheckBox_gains.
QCheckBox* HeatCalculationDialog::addCheckBox(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    boxes_->addWidget(box);
    return box;
}

void HeatCalculationDialog::reload() {
    // Cleared before the check for an open project, so that no figures of an earlier project stay
    // behind.
    summary_->clear();
    note_->clear();
    if (!project().isOpen()) return;
    try {
        fillGrid();
        // Comes after fillGrid so that the columns are measured with their rows in place.
        widenToTheColumns();
        if (Grid->rows()->rowCount() == 0) {
            note_->setText(QString::fromUtf8(qinglan::notCalculatedText));  // as the cooling dialog says it
            return;
        }
        showSummary(qinglan::summariseStoredResults(project(), qinglan::readHeatResults(project(), kind_)));
        qinglan::CalculationKind run = kind_ == qinglan::HeatRunKind::SpaceHeating
                                           ? qinglan::CalculationKind::SpaceHeating
                                           : qinglan::CalculationKind::AcHeat;
        if (qinglan::resultsOlderThanData(project().paths, run))
            note_->setText(QString::fromUtf8(qinglan::staleResultsText));
    } catch (const qinglan::StoreError& e) {
        reporter_.error(e.what());
    }
}

// Wide enough for every column, "总计" and "热指标" included, as far as the screen allows.
void HeatCalculationDialog::widenToTheColumns() {
    int needed = Grid->horizontalHeader()->length() + Grid->verticalHeader()->width() + 2 * Grid->frameWidth() +
                 Grid->verticalScrollBar()->sizeHint().width() + layout()->contentsMargins().left() +
                 layout()->contentsMargins().right();
    // The window grows but never shrinks: with 1200 needed and 1100 available, a width of 1000
    // becomes 1100, while one of 1150 stays.
    if (QScreen* s = screen()) needed = std::min(needed, s->availableGeometry().width());
    if (width() < needed) resize(needed, height());
}

void HeatCalculationDialog::calculate() {
    // Set before the run, so the state counts as reached even when the run fails or the lock
    // cannot be had.
    AppContext::instance().reached(kind_ == qinglan::HeatRunKind::SpaceHeating ? RunState::HeatingRun
                                                                               : RunState::AcHeatRun);
    qinglan::HeatRunOptions options;
    options.ground = CheckBox_ground->isChecked();
    options.groundCoefficient = Form_K_ground::currentCoefficient().toStdString();
    // A dialog without these boxes leaves the pointers null: infiltration then counts as on and
    // internal gains as off.
    options.infiltration = !CheckBox_infiltration || CheckBox_infiltration->isChecked();
    options.internalGains = CheckBox_gains && CheckBox_gains->isChecked();
    std::optional<qinglan::HeatRunSummary> summary;
    // The assignment's value is the optional itself, so an empty summary makes whileLocked return
    // false. The old rows, figures and note then stay, and *summary below is reached only when it
    // holds a value.
    if (!whileLocked(qinglan::ProjectAccess::Write, reporter_, [&] { return summary = qinglan::runHeatLoad(project(), kind_, options, reporter_); }))
        return;
    // The run hands back only the summary, so the rows are read again from the store.
    fillGrid();
    // The results have just been computed, so a notice that they are missing or out of date no
    // longer holds.
    note_->clear();
    showSummary(*summary);
}

void HeatCalculationDialog::showSummary(const qinglan::HeatRunSummary& summary) {
    summary_->setValues({summary.buildingName, qinglan::formatGeneral(summary.buildingArea),
                         qinglan::formatHeatedArea(summary.area), qinglan::formatFixed(summary.total, 1),
                         qinglan::formatFixed(summary.perArea, 1)});
}

void HeatCalculationDialog::fillGrid() {
    Grid->rows()->setRows(qinglan::byRoomNumber(qinglan::readHeatResults(project(), kind_)));
}

}  // namespace gui
