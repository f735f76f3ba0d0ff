/*
 * Runs the project's air systems and shows one of them at a time on four tabs. compute() does the
 * work for both entrances: reload() calls it with a quiet reporter and puts the first error in the
 * label, while calculate() passes the dialog's own reporter. The outcome is kept in run_, from
 * which showSystem() fills the grids and both charts for the system picked in the combo box,
 * without computing again. The two save methods export whatever chart the chart widget holds at
 * that moment.
 */
#include "systems/form_system_run.h"

#include <fstream>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "app/project_lock_scope.h"
#include "base/recording_reporter.h"
#include "cooling/results/room_record.h"
#include "project/run_digest.h"
#include "store/store_error.h"
#include "systems/result_tables.h"

namespace gui {

namespace {

// Static initialisation enters the dialog in the form registry under this name, with a factory
// that builds it for a given parent.
static RegisterForm reg("Form_system_run", [](QWidget* p) { return new Form_system_run(p); });

// Fetched from the application context at each use, so the dialog keeps no reference of its own to
// the project.
const qinglan::ProjectContext& project() { return AppContext::instance().project; }

// PNG and SVG share this size, so an exported chart does not depend on how large the window is.
constexpr QSize chartFileSize(1200, 860);

}  // namespace

// Builds the widgets only; the grids and charts stay empty until compute() has run. Qt's parent
// ownership frees all of them with the dialog, so the raw pointers need no delete.
Form_system_run::Form_system_run(QWidget* parent)
    : QinglanDialog({QStringLiteral("系统计算"), QStringLiteral(" 空调系统计算"), 81, 81}, parent), reporter_(this) {
    setModal(true);
    auto* calc = namedButton(QStringLiteral("计算(&T)"), "Button_Calculate", this, false);
    auto* png = namedButton(QStringLiteral("焓湿图存为PNG(&P)"), "Button_PNG", this, false);
    auto* svg = namedButton(QStringLiteral("焓湿图存为SVG(&S)"), "Button_SVG", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    connect(calc, &QPushButton::clicked, this, &Form_system_run::calculate);
    // clicked carries a bool, which does not fit the QString parameter of the save methods. The
    // lambdas call them with the default empty name instead, and that makes them ask for a file.
    connect(png, &QPushButton::clicked, this, [this] { savePng(); });
    connect(svg, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);

    ComboBox_system = new QComboBox(this);
    ComboBox_system->setObjectName(QStringLiteral("ComboBox_system"));
    // Each change of the current index redraws the tabs from run_, so compute() has to silence the
    // box while it refills it.
    connect(ComboBox_system, &QComboBox::currentIndexChanged, this, &Form_system_run::showSystem);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("系统："), this));
    top->addWidget(ComboBox_system, 1);
    for (auto* b : {calc, png, svg, quit, help}) top->addWidget(b);

    Label_note = new QLabel(this);
    Label_note->setObjectName(QStringLiteral("Label_note"));
    Label_note->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    Label_note->setWordWrap(true);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    auto* roomsPage = new QWidget(tabs_);
    Grid_rooms = new DataTableWidget("Grid_rooms", roomsPage);
    Label_unassigned = new QLabel(roomsPage);
    Label_unassigned->setObjectName(QStringLiteral("Label_unassigned"));
    Label_unassigned->setWordWrap(true);
    auto* roomsLayout = new QVBoxLayout(roomsPage);
    roomsLayout->addWidget(Grid_rooms, 1);
    roomsLayout->addWidget(Label_unassigned);
    tabs_->addTab(roomsPage, QStringLiteral("各房间送风"));

    auto* blockPage = new QSplitter(Qt::Horizontal, tabs_);
    Grid_block = new DataTableWidget("Grid_block", blockPage);
    blockChart_ = new QChartView(blockPage);
    blockChart_->setObjectName(QStringLiteral("Chart_block"));
    blockChart_->setRenderHint(QPainter::Antialiasing);
    blockPage->addWidget(Grid_block);
    blockPage->addWidget(blockChart_);
    blockPage->setStretchFactor(1, 2);
    tabs_->addTab(blockPage, QStringLiteral("综合冷负荷"));

    auto* processPage = new QSplitter(Qt::Vertical, tabs_);
    Grid_summary = new DataTableWidget("Grid_summary", processPage);
    Grid_states = new DataTableWidget("Grid_states", processPage);
    processPage->addWidget(Grid_summary);
    processPage->addWidget(Grid_states);
    tabs_->addTab(processPage, QStringLiteral("处理过程"));

    chart_ = new PsychroChartWidget(tabs_);
    tabs_->addTab(chart_, QStringLiteral("焓湿图"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label_note);
    layout->addWidget(tabs_, 1);
    resize(1100, 720);
}

void Form_system_run::reload() {
    Label_note->clear();
    // What the dialog can show at once: a missing piece is said above the
    // grids here, and in a message box when "计算" is pressed.
    qinglan::RecordingReporter quiet;
    // An outcome without errors leaves the label empty, as it was cleared above; of several errors
    // only the first is shown.
    compute(quiet);
    if (!quiet.errors().empty()) Label_note->setText(QString::fromStdString(quiet.errors().front()));
}

void Form_system_run::calculate() {
    Label_note->clear();
    compute(reporter_);
}

// Replaces run_ and refills the system list, keeping the system that was shown if its name is
// still there. With no project open, a failed run or a run without systems, everything shown is
// emptied.
void Form_system_run::compute(qinglan::Reporter& report) {
    // Read before the box is cleared below, because the name is the only thing that carries the
    // choice over to the new run.
    const QString shown = ComboBox_system->currentText();
    // Dropped before the new run starts, so that a failure cannot leave the earlier results on
    // display as if they were current.
    run_.reset();
    if (project().isOpen()) whileLocked(qinglan::ProjectAccess::Read, report, [&] {
            run_ = qinglan::runSystems(project(), report);
            return run_.has_value();
        });
    // clear() and the first addItem() both change the current index. Unblocked, they would call
    // showSystem() while the list is only partly filled.
    ComboBox_system->blockSignals(true);
    ComboBox_system->clear();
    if (run_)
        for (const auto& s : run_->systems) ComboBox_system->addItem(QString::fromStdString(s.system.name));
    ComboBox_system->blockSignals(false);
    // findText() gives -1 for a name that is gone, or for the empty text of the first run, and
    // max() turns that into the first system. If the name is third in the new list, the index is
    // 2.
    const int index = std::max(0, ComboBox_system->findText(shown));
    if (run_ && !run_->systems.empty()) {
        ComboBox_system->setCurrentIndex(index);
        // Called directly because setCurrentIndex() emits nothing when the index is already
        // current, as it is for 0 after the refill.
        showSystem(index);
        QString none;
        // Joins the room numbers with the separator before each one but the first: 101 and 102
        // become "101、102".
        for (int64_t room : run_->unassigned) none += (none.isEmpty() ? "" : "、") + QString::number(room);
        Label_unassigned->setText(QStringLiteral("未属于任何系统的房间：") + (none.isEmpty() ? QStringLiteral("无") : none));
        return;
    }
    // Nothing to show: empty tables and charts take the place of the earlier system's values, so
    // they cannot be read as belonging to this run.
    for (auto* grid : {Grid_rooms, Grid_block, Grid_summary, Grid_states}) grid->show(qinglan::DataTable{});
    Label_unassigned->clear();
    chart_->setChart({});
    blockChart_->setChart(new QChart);
}

void Form_system_run::showSystem(int index) {
    // A combo box reports -1 when it has no current item, and as a public slot this can be called
    // before any run; both leave the tabs as they are.
    if (!run_ || index < 0 || index >= static_cast<int>(run_->systems.size())) return;
    const auto& s = run_->systems[static_cast<size_t>(index)];
    Grid_rooms->show(qinglan::roomSupplyTable(s));
    Grid_block->show(qinglan::blockLoadTable(s));
    Grid_summary->show(qinglan::systemSummaryTable(s));
    Grid_states->show(qinglan::processTable(s));
    chart_->setChart(qinglan::psychroChart(s, run_->conditions.B));
    drawBlock(s);
}

// Builds a new chart of the 24 hourly loads for the given system and hands it to the chart view.
// The loads are divided by 1000 for display in kW, so a stored 12340 reads 12.34 in the title.
void Form_system_run::drawBlock(const qinglan::SystemResult& s) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("系统“%1”逐时综合冷负荷（kW），最大 %2 kW 出现在 %3 时")
                        .arg(QString::fromStdString(s.system.name))
                        .arg(s.block.value / 1000, 0, 'f', 2)
                        .arg(s.block.hour));
    chart->legend()->hide();
    auto* set = new QBarSet(QStringLiteral("kW"));
    QStringList hours;
    double top = 0;
    for (int h = 1; h <= 24; ++h) {
        // Hours are counted from 1 and the array from 0: hour 1 is in slot 0, hour 24 in slot 23.
        const double kW = s.block.hourly[static_cast<size_t>(h - 1)] / 1000;
        *set << kW;
        top = std::max(top, kW);
        hours << QString::number(h);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(hours);
    auto* y = new QValueAxis;
    // Leaves a tenth of headroom above the highest bar, so a peak of 50 kW gives an axis to 55.
    // When no hour is above zero, top stays 0 and the axis runs to 1, since a range from 0 to 0
    // could not be drawn.
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to axes of the chart it belongs to, so the series and both
    // axes are added first. The chart owns them from then on.
    series->attachAxis(x);
    series->attachAxis(y);
    blockChart_->setChart(chart);
}

// Returns true only when the file was written. A cancelled file dialog gives false without a
// message, a failed write gives false with one.
bool Form_system_run::savePng(QString file) {
    if (file.isEmpty())
        file = QFileDialog::getSaveFileName(this, QStringLiteral("保存焓湿图"), QString(), QStringLiteral("PNG 图片 (*.png)"));
    if (file.isEmpty()) return false;
    // Painted afresh at the export size, not grabbed from the screen, so it works whichever tab is
    // in front.
    if (!PsychroChartWidget::image(chart_->chart(), chartFileSize).save(file, "PNG")) {
        reporter_.error("无法写文件 " + file.toStdString());
        return false;
    }
    return true;
}

bool Form_system_run::saveSvg(QString file) {
    if (file.isEmpty())
        file = QFileDialog::getSaveFileName(this, QStringLiteral("保存焓湿图"), QString(), QStringLiteral("SVG 图 (*.svg)"));
    if (file.isEmpty()) return false;
    // An existing file of that name is emptied and replaced.
    std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
    out << qinglan::chartSvg(chart_->chart(), chartFileSize.width(), chartFileSize.height());
    // One check covers opening, writing and flushing, because a stream that has failed stays
    // failed. Without the flush, an error in the last buffered bytes would show only when the
    // stream is destroyed, too late to report.
    if (!out.flush()) {
        reporter_.error("无法写文件 " + file.toStdString());
        return false;
    }
    return true;
}

}  // namespace gui
