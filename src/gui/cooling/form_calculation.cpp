#include "cooling/form_calculation.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/result_columns.h"
#include "store/catalogue.h"
#include "store/store_error.h"
#include "widgets/calculation_buttons.h"

namespace gui {

namespace {

static RegisterForm reg("Form_calculation", [](QWidget* p) { return new Form_calculation(p); });

const char* outputForm = "Form_Output_E";

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

}  // namespace

Form_calculation::Form_calculation(QWidget* parent)
    : QinglanDialog({QStringLiteral("空调冷负荷计算"), QStringLiteral(" 各房间空调冷负荷计算"), 28, 28}, parent),
      reporter_(this) {
    setModal(true);
    summary_ = new SummaryValues({{{QStringLiteral("建筑物名称："), "Label_name", {}},
                                   {QStringLiteral("建筑总面积："), "Label_totalArea", QStringLiteral("m²")},
                                   {QStringLiteral("空调面积："), "Label_acArea", QStringLiteral("m²")}},
                                  {{QStringLiteral("逐时负荷之和的最大值："), "Label_hourlyMax", QStringLiteral("kw")},
                                   {QStringLiteral("单位面积冷负荷："), "Label_perArea", QStringLiteral("w/m²")},
                                   {QStringLiteral("各房间最大负荷之和："), "Label_sumMax", QStringLiteral("kw")}}},
                                 this);

    Grid = new TableGrid(new TableRowsModel(qinglan::coolingResultColumns(), this), "Grid", this);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);

    // The navigator of the grid: first, prior, next, last.
    auto* navigator = new QHBoxLayout;
    navigator->setSpacing(0);
    const struct {
        Qt::ArrowType arrow;
        const char* name;
        std::function<int(int, int)> target;
    } steps[] = {
        {Qt::UpArrow, "Nav_first", [](int, int) { return 0; }},
        {Qt::LeftArrow, "Nav_prior", [](int at, int) { return at - 1; }},
        {Qt::RightArrow, "Nav_next", [](int at, int) { return at + 1; }},
        {Qt::DownArrow, "Nav_last", [](int, int count) { return count - 1; }},
    };
    for (const auto& step : steps) {
        auto* b = new QToolButton(this);
        b->setArrowType(step.arrow);
        b->setObjectName(QLatin1String(step.name));
        auto target = step.target;
        connect(b, &QToolButton::clicked, this, [this, target] {
            moveTo(target(Grid->currentIndex().isValid() ? Grid->currentIndex().row() : 0, Grid->rows()->rowCount()));
        });
        navigator->addWidget(b);
    }
    navigator->addStretch();

    CheckBox_fresh = new QCheckBox(QStringLiteral("逐时计算新风负荷"), this);
    CheckBox_fresh->setObjectName(QStringLiteral("CheckBox_fresh"));
    auto* buttons = calculationButtons(this, QLatin1String(outputForm), [this] { calculate(); });
    buttons->insertWidget(0, CheckBox_fresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(navigator);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(1100, 560);
}

void Form_calculation::reload() {
    place_.clear();
    if (!project().isOpen()) return;
    try {
        fillGrid(qinglan::Table(project().data(qinglan::files::coolingResults), qinglan::schemas::ACLoading()).rows());
    } catch (const qinglan::StoreError& e) {
        reporter_.error(e.what());
    }
}

void Form_calculation::calculate() {
    AppContext::instance().reached(RunState::CoolingRun);
    auto results = qinglan::runCoolingCalculation(project(), {CheckBox_fresh->isChecked()}, place_, reporter_);
    if (!results) return;
    fillGrid(std::move(results->rows));
    const auto t = qinglan::summaryTexts(results->summary);
    summary_->setValues(
        {t.buildingName, t.totalArea, t.airConditionedArea, t.hourlyMaximum, t.loadPerArea, t.sumOfRoomMaxima});
}

void Form_calculation::fillGrid(std::vector<qinglan::Row> rows) {
    Grid->rows()->setRows(std::move(rows));
    if (Grid->rows()->rowCount() > 0) moveTo(0);
}

void Form_calculation::moveTo(int row) {
    const auto* rows = Grid->rows();
    if (rows->rowCount() == 0) return;
    row = std::clamp(row, 0, rows->rowCount() - 1);
    Grid->setCurrentIndex(rows->index(row, Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0));
    Grid->selectRow(row);
}

}  // namespace gui
