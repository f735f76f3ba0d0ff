#include "book/calculation_book.h"

#include <algorithm>
#include <cmath>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "base/numbers.h"
#include "book/report_font.h"
#include "cooling/results/building_summary.h"
#include "cooling/results/hourly_chart.h"
#include "cooling/results/result_columns.h"
#include "heating/heat_result_columns.h"
#include "heating/heat_results.h"
#include "params/system_record.h"
#include "reports/cooling_results.h"
#include "reports/heat_report_columns.h"
#include "reports/load_breakdown.h"
#include "store/file_helpers.h"
#include "store/store_error.h"
#include "surfaces/surface_rows.h"

namespace book {

namespace {

using qinglan::formatFixed;

QString q(const std::string& s) { return QString::fromStdString(s); }

struct Column {
    QString title, unit;
    double width;  // mm
    bool right = true;
};

// Pages of A4 landscape filled from the top; lengths in mm.
class BookPages {
public:
    explicit BookPages(const QString& file) : writer_(file) {
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setPageOrientation(QPageLayout::Landscape);
        writer_.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer_.setResolution(300);
        writer_.setTitle(QStringLiteral("空调负荷计算书"));
        painter_.begin(&writer_);
        perMm_ = writer_.resolution() / 25.4;
        painter_.scale(perMm_, perMm_);
        height_ = writer_.height() / perMm_;
        width_ = writer_.width() / perMm_;
    }

    // The report font at `points`, as the millimetre scale of the painter needs it.
    QFont font(double points, bool bold = false) const {
        QFont f = reportFont(12);
        f.setPointSizeF(points / perMm_);
        f.setBold(bold);
        return f;
    }

    double width() const { return width_; }
    QPainter& painter() { return painter_; }
    double y() const { return y_; }
    void advance(double mm) { y_ += mm; }

    void newPage() {
        writer_.newPage();
        y_ = 0;
    }
    // Room for `mm` more on this page, else a new page.
    void need(double mm) {
        if (y_ > 0 && y_ + mm > height_) newPage();
    }

    void text(const QString& line, double points, bool bold = false) {
        const double step = points * 0.3528 * 1.5;  // pt to mm, with line spacing
        need(step);
        painter_.setFont(font(points, bold));
        painter_.drawText(QRectF(0, y_, width_, step), Qt::AlignLeft | Qt::AlignVCenter, line);
        y_ += step;
    }

    // A table header (titles and units) repeated on every page the rows reach.
    void startTable(std::vector<Column> columns) {
        columns_ = std::move(columns);
        need(rowHeight * 4);
        header();
    }
    void row(const QStringList& cells, bool bold = false) {
        if (y_ + rowHeight > height_) {
            newPage();
            header();
        }
        cellLine(cells, bold);
    }
    void endTable() { y_ += rowHeight; }

    void finish() { painter_.end(); }

    static constexpr double rowHeight = 4.6;

private:
    void header() {
        QStringList titles, units;
        for (const auto& c : columns_) {
            titles << c.title;
            units << (c.unit.isEmpty() ? QString() : QLatin1Char('(') + c.unit + QLatin1Char(')'));
        }
        cellLine(titles, true);
        cellLine(units, false);
        painter_.drawLine(QPointF(0, y_), QPointF(tableWidth(), y_));
    }
    double tableWidth() const {
        double w = 0;
        for (const auto& c : columns_) w += c.width;
        return w;
    }
    void cellLine(const QStringList& cells, bool bold) {
        painter_.setFont(font(7.5, bold));
        double x = 0;
        for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
            const auto& c = columns_[static_cast<size_t>(i)];
            painter_.drawText(QRectF(x + 0.8, y_, c.width - 1.6, rowHeight),
                              (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, cells.value(i));
            x += c.width;
        }
        y_ += rowHeight;
    }

    QPdfWriter writer_;
    QPainter painter_;
    double perMm_ = 1, width_ = 0, height_ = 0, y_ = 0;
    std::vector<Column> columns_;
};

void titlePage(BookPages& pages, const qinglan::ProjectContext& project, const qinglan::ReportStamp& stamp,
               bool heating, bool acHeating) {
    pages.advance(35);
    pages.text(QStringLiteral("空调负荷计算书"), 28, true);
    pages.advance(10);
    auto header = qinglan::reportHeader(project, "", qinglan::ReportConditions::Cooling, stamp, 0);
    for (size_t i = 2; i < header.size(); ++i) pages.text(q(header[i]), 12);
    if (heating)
        pages.text(q("采暖设计条件：" + designConditionsOf(project, qinglan::ReportConditions::SpaceHeating)), 12);
    if (acHeating)
        pages.text(q("空调热负荷设计条件：" + designConditionsOf(project, qinglan::ReportConditions::AcHeating)), 12);
    pages.newPage();
}

void roomResults(BookPages& pages, const qinglan::BreakdownSelection& s, const qinglan::SystemRecord& system) {
    pages.text(QStringLiteral("一、各房间空调冷负荷计算结果"), 13, true);
    std::vector<Column> columns;
    const auto& grid = qinglan::coolingResultColumns();
    const double nameWidth = 32, other = (pages.width() - nameWidth) / double(grid.size() - 1);
    for (const auto& c : grid) {
        const std::string field = c.field;
        columns.push_back({q(std::string(qinglan::trim(c.caption))), q(qinglan::coolingUnit(field)),
                           field == "RoomName" ? nameWidth : other, field != "RoomName"});
    }
    pages.startTable(columns);
    std::vector<qinglan::RoomRecord> chosen;
    for (size_t i : s.chosen) {
        QStringList cells;
        for (const auto& c : grid) cells << q(qinglan::cellText(s.results.rows[i], c));
        pages.row(cells);
        chosen.push_back(s.results.rooms[i]);
    }
    pages.endTable();
    const auto t = qinglan::summaryTexts(qinglan::summariseBuilding(system.BuildingName, system.TotalArea, chosen));
    pages.text(q("建筑总面积：" + t.totalArea + " m2    空调面积：" + t.airConditionedArea +
                 " m2    逐时负荷之和的最大值：" + t.hourlyMaximum + " kW    单位面积冷负荷：" + t.loadPerArea +
                 " W/m2    各房间最大负荷之和：" + t.sumOfRoomMaxima + " kW"),
               9);
}

void breakdownTable(BookPages& pages, const qinglan::Breakdowns& b) {
    pages.advance(4);
    pages.need(40);
    pages.text(QStringLiteral("二、最大冷负荷的构成（出现时间的负荷，W 与 %）"), 13, true);
    std::vector<Column> columns{{QStringLiteral("房间编号"), QString(), 16}, {QStringLiteral("房间名称"), QString(), 30, false},
                                {QStringLiteral("时刻"), QStringLiteral("时"), 10}};
    const double other = (pages.width() - 56) / double(qinglan::sourceCount + 2);
    for (size_t k = 0; k < qinglan::sourceCount; ++k)
        columns.push_back({q(qinglan::kindName(int64_t(k + 1))), QStringLiteral("W / %"), other});
    columns.push_back({QStringLiteral("合计"), QStringLiteral("W"), other});
    columns.push_back({QStringLiteral("新风负荷"), QStringLiteral("W"), other});
    pages.startTable(columns);
    auto rows = [&](const qinglan::LoadBreakdown& r, bool bold) {
        QStringList watts{r.RoomNo ? QString::number(r.RoomNo) : QString(), q(r.RoomName), QString::number(r.hour)};
        QStringList shares{QString(), QString(), QString()};
        for (size_t k = 0; k < qinglan::sourceCount; ++k) {
            watts << q(formatFixed(r.bySource[k], 1));
            shares << q(formatFixed(r.percent(k), 1) + "%");
        }
        watts << q(formatFixed(r.total(), 1)) << q(formatFixed(r.freshAir, 1));
        pages.row(watts, bold);
        pages.row(shares, bold);
    };
    for (const auto& r : b.rooms) rows(r, false);
    rows(b.building, true);
    pages.endTable();
}

// 24 bars of the room's hourly load with the value axis in kW.
void barChart(BookPages& pages, const QRectF& area, const qinglan::HourlySeries& load) {
    QPainter& p = pages.painter();
    const auto scale = qinglan::chartScale(*std::min_element(load.begin(), load.end()) / 1000,
                                           *std::max_element(load.begin(), load.end()) / 1000);
    const QRectF plot(area.left() + 14, area.top() + 4, area.width() - 16, area.height() - 14);
    const auto yOf = [&](double kW) {
        return plot.bottom() - (kW - scale.first) / (scale.last - scale.first) * plot.height();
    };
    p.setFont(pages.font(6.5));
    p.setPen(QPen(Qt::black, 0.2));
    p.drawRect(plot);
    for (int i = 0; scale.first + i * scale.step <= scale.last + scale.step / 2; ++i) {
        const double kW = scale.first + i * scale.step;
        p.drawText(QRectF(area.left(), yOf(kW) - 2, 12.5, 4), Qt::AlignRight | Qt::AlignVCenter,
                   q(qinglan::formatBarValue(kW)));
    }
    p.drawText(QRectF(area.left(), area.top() - 2, 14, 4), Qt::AlignLeft, QStringLiteral("kW"));
    const double slot = plot.width() / 24;
    for (int h = 0; h < 24; ++h) {
        const double kW = load[size_t(h)] / 1000;
        const QRectF bar(plot.left() + slot * (h + 0.1), std::min(yOf(kW), yOf(0)), slot * 0.8,
                         std::abs(yOf(kW) - yOf(0)));
        p.fillRect(bar, QColor(0x1f, 0x5f, 0xbf));
        p.drawText(QRectF(plot.left() + slot * h, plot.bottom() + 0.5, slot, 4), Qt::AlignCenter, QString::number(h + 1));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 5, plot.width(), 4), Qt::AlignCenter, QStringLiteral("时"));
}

void roomPages(BookPages& pages, const qinglan::BreakdownSelection& s) {
    for (size_t i : s.chosen) {
        const auto& room = s.results.rooms[i];
        pages.newPage();
        pages.text(q("房间 " + std::to_string(room.RoomNo) + "  " + room.RoomName + "    面积 " +
                     formatFixed(room.RoomArea, 1) + " m2    最大负荷 " + formatFixed(room.Peak, 1) + " W，出现时间 " +
                     std::to_string(room.PeakHour) + " 时    含新风 " + formatFixed(room.PeakWithFreshAir, 1) + " W"),
                   11, true);
        const double top = pages.y();
        pages.startTable({{QStringLiteral("时刻"), QStringLiteral("时"), 14},
                          {QStringLiteral("冷负荷"), QStringLiteral("W"), 24},
                          {QStringLiteral("新风负荷"), QStringLiteral("W"), 24},
                          {QStringLiteral("合计"), QStringLiteral("W"), 24}});
        for (size_t h = 0; h < 24; ++h)
            pages.row({QString::number(h + 1), q(formatFixed(room.Total[h], 1)), q(formatFixed(room.FreshAirLoad[h], 1)),
                       q(formatFixed(room.Total[h] + room.FreshAirLoad[h], 1))});
        barChart(pages, QRectF(100, top + 4, pages.width() - 100, 110), room.Total);
    }
}

void heatResults(BookPages& pages, qinglan::HeatRunKind kind, const std::vector<qinglan::Row>& rows) {
    const bool heating = kind == qinglan::HeatRunKind::SpaceHeating;
    pages.newPage();
    pages.text(heating ? QStringLiteral("各房间采暖热负荷计算结果") : QStringLiteral("各房间空调热负荷计算结果"), 13, true);
    std::vector<Column> columns;
    const auto& grid = qinglan::heatResultColumns(kind);
    const double nameWidth = 32, other = (pages.width() - nameWidth) / double(grid.size() - 1);
    for (const auto& c : grid) {
        const std::string field = c.field;
        columns.push_back({q(std::string(qinglan::trim(c.caption))), q(qinglan::heatUnit(field)),
                           field == "RoomName" ? nameWidth : other, field != "RoomName"});
    }
    pages.startTable(columns);
    double area = 0, total = 0;
    for (const auto& row : rows) {
        QStringList cells;
        for (const auto& c : grid)
            cells << (c.decimals < 0 ? q(row.text(c.field)) : q(formatFixed(row.real(c.field), qinglan::heatDecimals(c))));
        pages.row(cells);
        area += row.real("RoomArea");
        total += row.real("Totel");
    }
    QStringList totals;
    for (const auto& c : grid) {
        const std::string_view f = c.field;
        totals << (f == "RoomName"   ? QStringLiteral("合计")
                   : f == "RoomArea" ? q(formatFixed(area, 1))
                   : f == "Totel"    ? q(formatFixed(total, 2))
                   : f == "LoadPerM" ? q(formatFixed(area > 0 ? total / area : 0, 2))
                                     : QString());
    }
    pages.row(totals, true);
    pages.endTable();
}

}  // namespace

qinglan::Result writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report, const qinglan::ReportStamp& stamp) {
    return qinglan::runBreakdownReport(project, request, report, [&](const qinglan::BreakdownSelection& selection) {
        const auto system = qinglan::SystemRecord::read(project.paths.sys);
        const auto heating = qinglan::readHeatResults(project, qinglan::HeatRunKind::SpaceHeating);
        const auto acHeating = qinglan::readHeatResults(project, qinglan::HeatRunKind::AcHeating);
        const std::filesystem::path temporary = qinglan::temporaryBeside(request.file);
        try {
            {
                BookPages pages(q(temporary.string()));
                titlePage(pages, project, stamp, !heating.empty(), !acHeating.empty());
                roomResults(pages, selection, system);
                breakdownTable(pages, selection.breakdowns);
                roomPages(pages, selection);
                if (!heating.empty()) heatResults(pages, qinglan::HeatRunKind::SpaceHeating, heating);
                if (!acHeating.empty()) heatResults(pages, qinglan::HeatRunKind::AcHeating, acHeating);
                pages.finish();
            }
            qinglan::moveIntoPlace(temporary, request.file);
            return qinglan::Result::done();
        } catch (const qinglan::StoreError&) {
            // A book stopped part-way leaves nothing beside the old file.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw;
        }
    });
}

}  // namespace book
