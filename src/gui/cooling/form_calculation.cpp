/*
 * Runs the hourly cooling load of the rooms from a modal dialog and shows the result rows with the
 * building's totals. Opening the dialog reads the stored results, while the calculate button makes
 * fresh ones under the project lock. Both ways end in showResults, so the grid and the summary
 * come from one and the same result set. Rows are sorted by room number before they reach the
 * grid, and every later move of the current row goes through moveTo, which keeps it in range.
 */
#include "cooling/form_calculation.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/result_columns.h"
#include "reports/stored_cooling_results.h"
#include "project/run_digest.h"
#include "store/room_order.h"
#include "store/store_error.h"
#include "widgets/calculation_buttons.h"

namespace gui {

namespace {

// Constructed during static initialisation, which hands over a maker for this form under its name;
// the dialog itself is built when the maker is called.
static RegisterForm reg("Form_calculation", [](QWidget* p) { return new Form_calculation(p); });

const char* outputForm = "Form_Output_E";

// Returned by reference, so each call sees the project the application context holds at that
// moment.
const qinglan::ProjectContext& project() { return AppContext::instance().project; }

}  // namespace

Form_calculation::Form_calculation(QWidget* parent)
    : QinglanDialog({QStringLiteral("空调冷负荷计算"), QStringLiteral(" 各房间空调冷负荷计算"), 28, 28}, parent),
      reporter_(this) {
    setModal(true);
    // Two columns: the building on the left, its loads on the right.
    summary_ = new SummaryValues({{{QStringLiteral("建筑物名称："), "Label_name", {}},
                                   {QStringLiteral("逐时负荷之和的最大值："), "Label_hourlyMax", QStringLiteral("kw")}},
                                  {{QStringLiteral("建筑总面积："), "Label_totalArea", QStringLiteral("m²")},
                                   {QStringLiteral("单位面积冷负荷："), "Label_perArea", QStringLiteral("w/m²")}},
                                  {{QStringLiteral("空调面积："), "Label_acArea", QStringLiteral("m²")},
                                   {QStringLiteral("各房间最大负荷之和："), "Label_sumMax", QStringLiteral("kw")}}},
                                 this);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Label_note"));
    note_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    Grid = new TableGrid(new TableRowsModel(qinglan::coolingResultColumns(), this), "Grid", this);
    // The results are read-only here. Whole-row single selection fits the navigator, which moves
    // one record at a time.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);

    // The navigator of the grid: first, prior, next, last, with the desktop's
    // own icons of those moves.
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    const struct {
        const char* icon;
        QStyle::StandardPixmap fallback;
        const char* hint;
        const char* name;
        // Gets the current row and the row count and gives the wanted row, which may lie outside
        // the table: with 5 rows, "next" from row 4 gives 5 and "prior" from row 0 gives -1.
        // moveTo brings these back to 4 and 0.
        std::function<int(int, int)> target;
    } steps[] = {
        {"go-first", QStyle::SP_MediaSkipBackward, "第一条", "Nav_first", [](int, int) { return 0; }},
        {"go-previous", QStyle::SP_MediaSeekBackward, "上一条", "Nav_prior", [](int at, int) { return at - 1; }},
        {"go-next", QStyle::SP_MediaSeekForward, "下一条", "Nav_next", [](int at, int) { return at + 1; }},
        {"go-last", QStyle::SP_MediaSkipForward, "最后一条", "Nav_last", [](int, int count) { return count - 1; }},
    };
    for (const auto& step : steps) {
        auto* b = new QToolButton(this);
        b->setIcon(QIcon::fromTheme(QLatin1String(step.icon), style()->standardIcon(step.fallback)));
        b->setToolTip(QString::fromUtf8(step.hint));
        b->setObjectName(QLatin1String(step.name));
        // Copied because step refers to an array local to this constructor, which is gone by the
        // time a button is clicked.
        auto target = step.target;
        connect(b, &QToolButton::clicked, this, [this, target] {
            // With no current cell the move starts from row 0, so "next" then leads to row 1.
            moveTo(target(Grid->currentIndex().isValid() ? Grid->currentIndex().row() : 0, Grid->rows()->rowCount()));
        });
        navigator->addWidget(b);
    }
    navigator->addStretch();

    CheckBox_fresh = new QCheckBox(QStringLiteral("逐时计算新风负荷"), this);
    CheckBox_fresh->setObjectName(QStringLiteral("CheckBox_fresh"));
    auto* buttons = calculationButtons(this, QLatin1String(outputForm), [this] { calculate(); });
    // Index 0 puts the box in front of the buttons. Its state is read when a calculation starts,
    // so ticking it alone changes no result.
    buttons->insertWidget(0, CheckBox_fresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(note_);
    layout->addLayout(navigator);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(1100, 560);
}

void Form_calculation::reload() {
    // place_ is passed to each run of this showing; emptying it here stops a place chosen earlier
    // from being carried over.
    place_.clear();
    if (!project().isOpen()) return;
    try {
        auto stored = qinglan::storedCoolingResults(project());
        if (!stored) {
            // Grid and summary are both emptied, so figures shown earlier don't stay beside the
            // "not calculated" note.
            fillGrid({});
            summary_->clear();
            note_->setText(QString::fromUtf8(qinglan::notCalculatedText));
            return;
        }
        // Must come before the check for stale results: showResults clears the note, and would
        // wipe the warning if it ran after.
        showResults(std::move(*stored));
        if (qinglan::resultsOlderThanData(project().paths, qinglan::CalculationKind::Cooling))
            note_->setText(QString::fromUtf8(qinglan::staleResultsText));
    } catch (const qinglan::StoreError& e) {
        reporter_.error(e.what());
    }
}

void Form_calculation::calculate() {
    AppContext::instance().reached(RunState::CoolingRun);
    std::optional<qinglan::RoomResults> results;
    // A false result returns at once and leaves the grid, summary and note on screen as they were.
    // The dereference below relies on a true result meaning that the run filled the optional.
    if (!whileLocked(qinglan::ProjectAccess::Write, reporter_, [&] {
            return results = qinglan::runCoolingCalculation(project(), {CheckBox_fresh->isChecked()}, place_, reporter_);
        }))
        return;
    showResults(std::move(*results));
}

void Form_calculation::showResults(qinglan::RoomResults results) {
    note_->clear();
    fillGrid(std::move(results.rows));
    const auto t = qinglan::summaryTexts(results.summary);
    // The texts are matched to captions by position, pair by pair in the order the constructor
    // lists them; a change there needs the same change here.
    summary_->setValues(
        {t.buildingName, t.hourlyMaximum, t.totalArea, t.loadPerArea, t.airConditionedArea, t.sumOfRoomMaxima});
}

void Form_calculation::fillGrid(std::vector<qinglan::Row> rows) {
    Grid->rows()->setRows(qinglan::byRoomNumber(std::move(rows)));
    // Puts the navigator on the lowest room number. An empty table gets no current row.
    if (Grid->rows()->rowCount() > 0) moveTo(0);
}

void Form_calculation::moveTo(int row) {
    const auto* rows = Grid->rows();
    // An empty table has to leave here, since std::clamp is undefined when the upper bound, -1 in
    // that case, is below the lower.
    if (rows->rowCount() == 0) return;
    row = std::clamp(row, 0, rows->rowCount() - 1);
    // The column is kept, so stepping through the records doesn't throw a user who is looking at a
    // column on the right back to the first.
    Grid->setCurrentIndex(rows->index(row, Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0));
    Grid->selectRow(row);
}

}  // namespace gui
