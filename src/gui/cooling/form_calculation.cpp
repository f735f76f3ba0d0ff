#include "cooling/form_calculation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/result_columns.h"
#include "store/catalogue.h"
#include "store/store_error.h"

namespace gui {

namespace {

static RegisterForm reg("Form_calculation", [](QWidget* p) { return new Form_calculation(p); });

const char* outputForm = "Form_Output_E";

QString q(const std::string& s) { return QString::fromStdString(s); }

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

}  // namespace

Form_calculation::Form_calculation(QWidget* parent)
    : QinglanDialog({QStringLiteral("空调冷负荷计算"), QStringLiteral(" 各房间空调冷负荷计算"), 28, 28}, parent),
      reporter_(this) {
    setModal(true);
    Label_name = valueLabel("Label_name");
    Label_totalArea = valueLabel("Label_totalArea");
    Label_acArea = valueLabel("Label_acArea");
    Label_hourlyMax = valueLabel("Label_hourlyMax");
    Label_perArea = valueLabel("Label_perArea");
    Label_sumMax = valueLabel("Label_sumMax");
    auto* values = new QGridLayout;
    auto caption = [this](const QString& text) { return new QLabel(text, this); };
    values->addWidget(caption(QStringLiteral("建筑物名称：")), 0, 0);
    values->addWidget(Label_name, 0, 1, 1, 4);
    values->addWidget(caption(QStringLiteral("建筑总面积：")), 0, 5);
    values->addWidget(Label_totalArea, 0, 6);
    values->addWidget(caption(QStringLiteral("m²")), 0, 7);
    values->addWidget(caption(QStringLiteral("空调面积：")), 0, 8);
    values->addWidget(Label_acArea, 0, 9);
    values->addWidget(caption(QStringLiteral("m²")), 0, 10);
    values->addWidget(caption(QStringLiteral("逐时负荷之和的最大值：")), 1, 0);
    values->addWidget(Label_hourlyMax, 1, 1);
    values->addWidget(caption(QStringLiteral("kw")), 1, 2);
    values->addWidget(caption(QStringLiteral("单位面积冷负荷：")), 1, 3);
    values->addWidget(Label_perArea, 1, 4);
    values->addWidget(caption(QStringLiteral("w/m²")), 1, 5);
    values->addWidget(caption(QStringLiteral("各房间最大负荷之和：")), 1, 6, 1, 2);
    values->addWidget(Label_sumMax, 1, 8);
    values->addWidget(caption(QStringLiteral("kw")), 1, 9);
    values->setColumnStretch(11, 1);

    const auto& columns = qinglan::coolingResultColumns();
    model_ = new QStandardItemModel(0, static_cast<int>(columns.size()), this);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        auto* header = new QStandardItem(QString::fromUtf8(columns[c].title));
        header->setTextAlignment(columns[c].centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        model_->setHorizontalHeaderItem(c, header);
    }
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);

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
            moveTo(target(Grid->currentIndex().isValid() ? Grid->currentIndex().row() : 0, model_->rowCount()));
        });
        navigator->addWidget(b);
    }
    navigator->addStretch();

    CheckBox_fresh = new QCheckBox(QStringLiteral("逐时计算新风负荷"), this);
    CheckBox_fresh->setObjectName(QStringLiteral("CheckBox_fresh"));
    auto* run = namedButton(QStringLiteral("计算(&T)"), "Button_Calculate", this);
    auto* output = namedButton(QStringLiteral("输出(&O)"), "Button_Output", this);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this);
    connect(run, &QPushButton::clicked, this, &Form_calculation::calculate);
    connect(output, &QPushButton::clicked, this, [] {
        if (auto* form = formInstance(QLatin1String(outputForm))) static_cast<QDialog*>(form)->exec();
    });
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox_fresh);
    buttons->addStretch();
    for (auto* b : {run, output, quit, help}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(navigator);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(1100, 560);
}

QLabel* Form_calculation::valueLabel(const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(60);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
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
    fillGrid(results->rows);
    const auto t = qinglan::summaryTexts(results->summary);
    Label_name->setText(q(t.buildingName));
    Label_totalArea->setText(q(t.totalArea));
    Label_acArea->setText(q(t.airConditionedArea));
    Label_hourlyMax->setText(q(t.hourlyMaximum));
    Label_perArea->setText(q(t.loadPerArea));
    Label_sumMax->setText(q(t.sumOfRoomMaxima));
}

void Form_calculation::fillGrid(const std::vector<qinglan::Row>& rows) {
    const auto& columns = qinglan::coolingResultColumns();
    model_->setRowCount(0);
    for (const auto& row : rows) {
        QList<QStandardItem*> cells;
        for (const auto& c : columns) {
            auto* item = new QStandardItem(q(qinglan::cellText(row, c)));
            item->setTextAlignment(c.centred ? Qt::AlignCenter
                                   : c.decimals >= 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
            cells << item;
        }
        model_->appendRow(cells);
    }
    Grid->resizeColumnsToContents();
    if (model_->rowCount() > 0) moveTo(0);
}

void Form_calculation::moveTo(int row) {
    if (model_->rowCount() == 0) return;
    row = std::clamp(row, 0, model_->rowCount() - 1);
    Grid->setCurrentIndex(model_->index(row, Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0));
    Grid->selectRow(row);
}

}  // namespace gui
