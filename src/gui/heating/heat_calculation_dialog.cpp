#include "heating/heat_calculation_dialog.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "heating/form_k_ground.h"
#include "heating/heat_result_columns.h"
#include "heating/heat_results.h"
#include "heating/heat_run.h"
#include "store/numbers.h"

namespace gui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

QString cellText(const qinglan::Row& row, const qinglan::HeatResultColumn& c) {
    if (c.decimals < 0 || row.isEmpty(c.field)) return q(row.text(c.field));
    return q(qinglan::formatFixed(row.real(c.field), c.decimals));
}

}  // namespace

HeatCalculationDialog::HeatCalculationDialog(qinglan::HeatRunKind kind, const DialogInfo& info,
                                             const HeatDialogTexts& texts, QWidget* parent)
    : QinglanDialog(info, parent), kind_(kind), texts_(texts), reporter_(this) {
    setModal(true);
    auto* title = new QLabel(texts.title, this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    Label_name = valueLabel("Label_name");
    Label_area = valueLabel("Label_area");
    Label_heated = valueLabel("Label_heated");
    Label_total = valueLabel("Label_total");
    Label_perArea = valueLabel("Label_perArea");
    auto* values = new QGridLayout;
    auto caption = [this](const QString& text) { return new QLabel(text, this); };
    values->addWidget(caption(QStringLiteral("建筑物名称:")), 0, 0);
    values->addWidget(Label_name, 0, 1, 1, 3);
    values->addWidget(caption(QStringLiteral("建筑总面积:")), 0, 4);
    values->addWidget(Label_area, 0, 5);
    values->addWidget(caption(QStringLiteral("m²")), 0, 6);
    values->addWidget(caption(texts.areaCaption), 1, 0);
    values->addWidget(Label_heated, 1, 1);
    values->addWidget(caption(QStringLiteral("m²")), 1, 2);
    values->addWidget(caption(texts.totalCaption), 1, 3);
    values->addWidget(Label_total, 1, 4);
    values->addWidget(caption(QStringLiteral("w")), 1, 5);
    values->addWidget(caption(QStringLiteral("单位面积热负荷:")), 1, 6);
    values->addWidget(Label_perArea, 1, 7);
    values->addWidget(caption(QStringLiteral("W/m²")), 1, 8);
    values->setColumnStretch(9, 1);

    const auto& columns = qinglan::heatResultColumns(kind);
    Grid = new QTableWidget(0, static_cast<int>(columns.size()), this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    const int charWidth = Grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[i].title));
        header->setTextAlignment(columns[i].centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Grid->setHorizontalHeaderItem(i, header);
        if (columns[i].width > 0) Grid->setColumnWidth(i, columns[i].width * charWidth + 12);
    }
    Grid->horizontalHeader()->setStretchLastSection(false);
    connect(Grid, &QTableWidget::itemChanged, this, &HeatCalculationDialog::editCell);

    CheckBox_ground = new QCheckBox(texts.groundBox, this);
    CheckBox_ground->setObjectName(QStringLiteral("CheckBox_ground"));
    connect(CheckBox_ground, &QCheckBox::toggled, this, [](bool ticked) {
        if (!ticked) return;
        if (auto* ground = formInstance(QStringLiteral("Form_K_ground")))
            static_cast<QDialog*>(ground)->exec();
    });

    auto* run = namedButton(QStringLiteral("计算(&T)"), "Button_Calculate", this);
    auto* output = namedButton(QStringLiteral("输出(&O)"), "Button_Output", this);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this);
    connect(run, &QPushButton::clicked, this, &HeatCalculationDialog::calculate);
    connect(output, &QPushButton::clicked, this, [this] {
        if (auto* form = formInstance(texts_.outputForm)) static_cast<QDialog*>(form)->exec();
    });
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);

    boxes_ = new QHBoxLayout;
    boxes_->addWidget(CheckBox_ground);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(boxes_);
    buttons->addStretch();
    for (auto* b : {run, output, quit, help}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(values);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    resize(1000, 560);
}

QCheckBox* HeatCalculationDialog::addCheckBox(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    boxes_->addWidget(box);
    return box;
}

QLabel* HeatCalculationDialog::valueLabel(const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(60);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void HeatCalculationDialog::reload() {
    clearValues();
    fillGrid();
}

void HeatCalculationDialog::clearValues() {
    for (auto* label : {Label_name, Label_area, Label_heated, Label_total, Label_perArea}) label->clear();
}

void HeatCalculationDialog::calculate() {
    AppContext::instance().reached(kind_ == qinglan::HeatRunKind::SpaceHeating ? RunState::HeatingRun
                                                                               : RunState::AcHeatRun);
    qinglan::HeatRunOptions options;
    options.ground = CheckBox_ground->isChecked();
    options.groundCoefficient = Form_K_ground::currentCoefficient().toStdString();
    options.infiltration = !CheckBox_infiltration || CheckBox_infiltration->isChecked();
    options.internalGains = CheckBox_gains && CheckBox_gains->isChecked();
    auto summary = qinglan::runHeatLoad(project(), kind_, options, reporter_);
    if (!summary) return;
    fillGrid();
    Label_name->setText(q(summary->buildingName));
    Label_area->setText(q(qinglan::formatGeneral(summary->buildingArea)));
    Label_heated->setText(q(qinglan::formatHeatedArea(summary->area)));
    Label_total->setText(q(qinglan::formatFixed(summary->total, 1)));
    Label_perArea->setText(q(qinglan::formatFixed(summary->perArea, 1)));
}

void HeatCalculationDialog::fillGrid() {
    filling_ = true;
    const auto& columns = qinglan::heatResultColumns(kind_);
    auto rows = qinglan::readHeatResults(project(), kind_);
    Grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            auto* item = new QTableWidgetItem(cellText(rows[r], columns[c]));
            bool number = columns[c].decimals >= 0;
            item->setTextAlignment(columns[c].centred ? Qt::AlignCenter
                                   : number           ? Qt::AlignRight | Qt::AlignVCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 0) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(rows[r].rowid));
            }
            Grid->setItem(r, c, item);
        }
    }
    filling_ = false;
}

// The grid edits the stored results in place, as a table-bound grid does.
void HeatCalculationDialog::editCell(QTableWidgetItem* item) {
    if (filling_) return;
    const auto& column = qinglan::heatResultColumns(kind_)[item->column()];
    auto rowid = Grid->item(item->row(), 0)->data(Qt::UserRole).toLongLong();
    qinglan::editHeatResult(project(), kind_, rowid, column.field, item->text().toStdString(), reporter_);
    fillGrid();
}

}  // namespace gui
