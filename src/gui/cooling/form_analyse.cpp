/*
 * Draws hourly cooling loads in kW as a bar chart, plain or stacked by kind of surface. Opening
 * the dialog runs reload and the display button runs display; before drawing results both go
 * through acceptResults, which keeps a yes in accepted_ until the next showing. drawChoice then
 * turns the range boxes and the check box into numbers for draw or drawBySource, which build a
 * series and pass it to plot. Each drawing replaces the whole chart, so a pointer taken from
 * chart() is dead after the next one.
 */
#include "cooling/form_analyse.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QStackedBarSeries>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "base/recording_reporter.h"
#include "cooling/results/hourly_chart.h"
#include "project/run_digest.h"
#include "reports/report_request.h"
#include "reports/stored_cooling_results.h"
#include "store/store_error.h"
#include "surfaces/surface_rows.h"

namespace gui {

namespace {

static RegisterForm reg("Form_analyse", [](QWidget* p) { return new Form_analyse(p); });

const qinglan::ProjectContext& project() { return AppContext::instance().project; }

}  // namespace

// Neither the range boxes nor the check box is connected to a redraw here: a changed choice shows
// at the next press of the display button. The two 32s are the help contexts of F1 and of the help
// button.
Form_analyse::Form_analyse(QWidget* parent)
    : QinglanDialog({QStringLiteral("逐时冷负荷柱状图"), QStringLiteral(" 逐时冷负荷柱状图"), 32, 32}, parent),
      reporter_(this) {
    setModal(true);
    range_ = new ChartRangeGroup(QStringLiteral("数据范围"), this);

    auto* show = namedButton(QStringLiteral("显示(&D)"), "Button_Display", this);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this);
    connect(show, &QPushButton::clicked, this, &Form_analyse::display);
    // clicked carries a bool, which a direct connection would pass to leave as its result; the
    // lambda lets leave use its default, Rejected.
    connect(quit, &QPushButton::clicked, this, [this] { leave(); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    CheckBox_bySource = new QCheckBox(QStringLiteral("按传热面类型分项"), this);
    CheckBox_bySource->setObjectName(QStringLiteral("CheckBox_bySource"));
    auto* buttons = new QVBoxLayout;
    for (auto* b : {show, quit, help}) buttons->addWidget(b);
    buttons->addWidget(CheckBox_bySource);
    buttons->addStretch();

    view_ = new QChartView(this);
    view_->setObjectName(QStringLiteral("Chart"));
    view_->setRenderHint(QPainter::Antialiasing);

    auto* top = new QHBoxLayout;
    top->addWidget(range_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Label_note"));
    note_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    layout->addWidget(note_);
    layout->addWidget(view_, 1);
    resize(820, 600);
}

namespace {

// A chart of its own for every drawing, so nothing of the last one stays painted.
QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont titleFont(QStringLiteral("宋体"));
    titleFont.setPixelSize(18);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(128, 0, 128));
    chart->legend()->hide();
    QLinearGradient background(0, 1, 1, 0);  // from bottom left
    // Coordinates from 0 to 1 are shares of the painted area, so the gradient fits whatever size
    // the window has.
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, QColor(0xd8, 0xe4, 0xf4));
    background.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(background);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    return chart;
}

}  // namespace

void Form_analyse::reload() {
    note_->clear();
    // A yes from an earlier showing no longer counts, as the data may have changed since.
    accepted_ = false;
    try {
        if (project().isOpen() && qinglan::hasCoolingResults(project())) {
            // Bars of results older than the data only when the user agrees, and then under the notice.
            if (qinglan::resultsOlderThanData(project().paths, qinglan::CalculationKind::Cooling))
                note_->setText(QString::fromUtf8(qinglan::staleResultsText));
            // The notice is set before the question, so after a no it stays above the empty chart.
            if (!acceptResults()) {
                draw({}, QStringLiteral("逐时冷负荷"));
                return;
            }
            // The chosen range drawn afresh from this project's rom.dat; a
            // range whose boxes do not read keeps the bars of the last display.
            qinglan::RecordingReporter quiet;
            // Reasons for a failure go to quiet, not to reporter_, and are not read: the false
            // alone leads to the stored bars.
            if (!drawChoice(quiet)) drawStored();
            return;
        }
        if (project().isOpen()) note_->setText(QString::fromUtf8(qinglan::notCalculatedText));
    } catch (const qinglan::StoreError& e) {
        reporter_.error(e.what());
    }
    // Reached with no project open, with one that has no results yet, or after a StoreError.
    draw({}, QStringLiteral("逐时冷负荷"));
}

qinglan::Result Form_analyse::acceptResults() {
    if (accepted_) return qinglan::Result::done();
    auto answer = qinglan::acceptResultsAge(project().paths, qinglan::CalculationKind::Cooling,
                                            qinglan::StaleResults::Ask, reporter_);
    // Only a yes is kept; after a no the next display goes through the check again.
    accepted_ = answer.ok();
    return answer;
}

void Form_analyse::drawStored() {
    std::vector<double> kW;
    // The stored hour is dropped: plot numbers the bars by position, so the order of the list
    // decides which label a value gets.
    for (const auto& [hour, value] : qinglan::storedHourlyLoads(project())) kW.push_back(value);
    draw(kW, QStringLiteral("逐时冷负荷"));
}

// A failure draws nothing and leaves the shown chart in place, so the caller decides what follows.
bool Form_analyse::drawChoice(qinglan::Reporter& report) {
    const qinglan::ChartChoice choice = range_->choice();
    const QString title = QString::fromStdString(qinglan::chartTitle(choice));
    if (CheckBox_bySource->isChecked()) {
        auto bySource = qinglan::hourlyLoadsBySource(project(), choice, report);
        if (bySource) drawBySource(*bySource, title + QStringLiteral("按传热面类型"));
        return bySource.has_value();
    }
    auto sums = qinglan::showHourlyLoads(project(), choice, report);
    if (sums) draw({sums->begin(), sums->end()}, title);
    return sums.has_value();
}

void Form_analyse::display() {
    if (!qinglan::stopOnStoreError(reporter_, [this] { return acceptResults(); })) {
        draw({}, QStringLiteral("逐时冷负荷"));
        return;
    }
    drawChoice(reporter_);
}

void Form_analyse::draw(const std::vector<double>& kW, const QString& title) {
    // This return also guards max_element and min_element below, whose results may not be read for
    // an empty list.
    if (kW.empty()) {  // no results: the title alone, no axes framing no bars
        replaceChart(title);
        return;
    }
    auto* bars = new QBarSet(QString());
    QLinearGradient fill(0, 0, 1, 0);
    fill.setCoordinateMode(QGradient::ObjectBoundingMode);
    fill.setColorAt(0, QColor(0x1f, 0x5f, 0xbf));
    fill.setColorAt(1, QColor(0x8f, 0xbf, 0xff));
    bars->setBrush(fill);
    bars->setPen(QPen(QColor(0x1f, 0x3f, 0x7f)));
    for (double v : kW) *bars << v;
    auto* series = new QBarSeries;
    series->append(bars);
    const double highest = *std::max_element(kW.begin(), kW.end());
    // Zero is always within the lower end: loads from 3 to 12 give a lowest of 0, loads from -2 to
    // 12 give -2.
    const double lowest = std::min(0.0, *std::min_element(kW.begin(), kW.end()));
    plot(series, static_cast<int>(kW.size()), lowest, highest, title);
}

void Form_analyse::drawBySource(const std::array<qinglan::HourlySeries, qinglan::sourceCount>& kW,
                                const QString& title) {
    auto* series = new QStackedBarSeries;
    // Positive and negative parts stack apart, on either side of zero, so each hour needs two
    // sums. Parts of 5, 3 and -2 reach up to 8 and down to -2; their net 6 would make the axis too
    // short.
    std::array<double, 24> up{}, down{};
    for (size_t k = 0; k < kW.size(); ++k) {
        // Kinds are numbered from 1, array places from 0. The hues lie 36 degrees apart, so place
        // 2 gets hue 72.
        auto* set = new QBarSet(QString::fromStdString(qinglan::kindName(int64_t(k + 1))));
        set->setColor(QColor::fromHsv(static_cast<int>(k * 36), 160, 220));
        for (size_t h = 0; h < 24; ++h) {
            *set << kW[k][h];
            (kW[k][h] > 0 ? up : down)[h] += kW[k][h];
        }
        series->append(set);
    }
    plot(series, 24, *std::min_element(down.begin(), down.end()), *std::max_element(up.begin(), up.end()), title);
    // Must follow plot, which installs a new chart with its legend hidden.
    view_->chart()->legend()->setVisible(true);
    view_->chart()->legend()->setAlignment(Qt::AlignBottom);
}

QChart* Form_analyse::replaceChart(const QString& title) {
    QChart* old = view_->chart();
    QChart* chart = newChart(title);
    view_->setChart(chart);
    // setChart gives the view the new chart and hands the old one back to the caller, so it has to
    // be deleted here, after the swap.
    delete old;
    return chart;
}

void Form_analyse::plot(QAbstractBarSeries* series, int hours, double lowest, double highest, const QString& title) {
    QChart* chart = replaceChart(title);

    series->setBarWidth(0.8);
    series->setLabelsVisible(false);
    // The chart must hold the series and an axis before attachAxis can join them, hence the order
    // here and for both axes below.
    chart->addSeries(series);
    QStringList labels;
    for (int h = 1; h <= hours; ++h) labels << QString::number(h);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(QStringLiteral("时"));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);

    // The value axis carries its labels in the chart's own format.
    const auto scale = qinglan::chartScale(lowest, highest);
    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The half step of slack keeps the top label despite rounding: from 0 to 0.3 by 0.1, the third
    // step comes out just above 0.3 but passes the limit of 0.35, while 0.4 ends the loop. The
    // step must be above zero for the loop to end.
    for (int i = 0; scale.first + i * scale.step <= scale.last + scale.step / 2; ++i)
        y->append(QString::fromStdString(qinglan::formatBarValue(scale.first + i * scale.step)),
                  scale.first + i * scale.step);
    y->setRange(scale.first, scale.last);
    y->setTitleText(QStringLiteral("kW"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

}  // namespace gui
