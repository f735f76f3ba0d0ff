/*
 * Turns the book's blocks into pages of placed texts, lines, bars and boxes, then paints those
 * pages. layOutBook takes the blocks in order; their functions write to the last page of one
 * shared Pages object and move its cursor y down, asking need for the height that must stay
 * together. Page numbers come at the end, when the total is known. Lengths are millimetres from
 * the top left corner inside the margins. Text widths are measured at 300 dpi, so drawBook needs a
 * device of that resolution to match them.
 */
#include "book/book_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include "base/numbers.h"
#include "base/overloaded.h"
#include "book/psychro_chart_painter.h"
#include "book/report_font.h"

namespace book {

namespace {

namespace doc = qinglan::book;

QString q(const std::string& s) { return QString::fromStdString(s); }

// A font at `points` in a painter whose unit is the millimetre on a 300 dpi device.
constexpr double dpi = 300, perMm = dpi / 25.4;

// The size is divided because the painter scales by perMm, about 11.81. 9 pt becomes 0.762 pt,
// which 300 dpi makes 3.175 units, and with a millimetre to the unit that is 9 pt again.
QFont fontAt(double points, bool bold) {
    QFont f = uiFont();
    f.setPointSizeF(points / perMm);
    f.setBold(bold);
    return f;
}

// Measured on a 300 dpi image, so that the lengths are the painter's millimetres on the PDF.
const QPaintDevice& measuringDevice() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        return i;
    }();
    return image;
}

// Each text measured once per size and weight: shaping is most of a book's time,
// and the labels, hours and units of one room's pages come back on every room's.
struct Measured {
    QFontMetricsF metrics;
    QHash<QString, double> advances;
};

// Looks the width up by size, weight and text, and shapes the text only on the first request. The
// cache lasts as long as the process.
double advance(const QString& text, double points, bool bold) {
    static std::map<std::pair<double, bool>, Measured> made;
    auto it = made.find({points, bold});
    if (it == made.end())
        it = made.emplace(std::pair{points, bold}, Measured{QFontMetricsF(fontAt(points, bold), &measuringDevice()), {}})
                 .first;
    auto& [metrics, advances] = it->second;
    auto known = advances.constFind(text);
    if (known != advances.constEnd()) return *known;
    return advances.insert(text, metrics.horizontalAdvance(text)).value();
}
double lineHeight(double points) { return points * 25.4 / 72 * 1.45; }

constexpr double padding = 0.8;  // mm inside a cell on either side

class Pages {
public:
    std::vector<BookPage> pages{1};
    // Millimetres used on the last page. Zero also stands for an empty page, so a block must move
    // y once it has placed something.
    double y = 0;

    BookPage& page() { return pages.back(); }
    bool pageEmpty() const { return y == 0; }
    void newPage() {
        pages.emplace_back();
        y = 0;
    }
    // Opens a page when mm no longer fit, but not on an empty one: a block taller than a page
    // would otherwise leave a blank page before it. A reference from page() must be fetched again
    // afterwards, as a new page may move the vector's elements.
    void need(double mm) {
        if (!pageEmpty() && y + mm > bookPageHeight) newPage();
    }

    // Neither wraps nor shrinks, so the caller must choose a cell the text fits. The cursor y is
    // left alone, which lets several texts stand side by side.
    void place(const QRectF& cell, const QString& text, double points, bool bold, Qt::Alignment align) {
        if (text.isEmpty()) return;
        const double w = advance(text, points, bold), h = lineHeight(points);
        double x = cell.left() + padding;
        if (align & Qt::AlignRight) x = cell.right() - padding - w;
        else if (align & Qt::AlignHCenter) x = cell.center().x() - w / 2;
        page().texts.push_back({cell, QRectF(x, cell.center().y() - h / 2, w, h), text, points, bold});
    }
};

// The longest pieces of `text` that fit `width` at the size, broken between characters.
QStringList wrapped(const QString& text, double width, double points, bool bold) {
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        // A line takes its first character even where that alone is too wide, so no empty line
        // comes before it.
        if (!line.isEmpty() && advance(line + c, points, bold) > width) {
            lines << line;
            line.clear();
        }
        line += c;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

void paragraph(Pages& p, const QString& text, double points, bool bold, Qt::Alignment align = Qt::AlignLeft) {
    const double h = lineHeight(points);
    for (const auto& line : wrapped(text, bookPageWidth - 2 * padding, points, bold)) {
        p.need(h);
        p.place(QRectF(0, p.y, bookPageWidth, h), line, points, bold, align);
        p.y += h;
    }
}

// A heading stays on the page of the start of what follows it.
void heading(Pages& p, const doc::Heading& h, double following) {
    static const double sizes[] = {26, 14, 11};
    const double points = sizes[std::clamp(h.level, 0, 2)];
    if (h.level == 0) p.y += 30;
    else if (!p.pageEmpty()) p.y += 3;
    p.need(lineHeight(points) + 1 + following);
    paragraph(p, q(h.text), points, true, h.level == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    p.y += h.level == 0 ? 12 : 1;
}

void signatureBoxes(Pages& p, const doc::SignatureBoxes& s) {
    const double w = 55, h = 14, gap = 6;
    p.y += 10;
    p.need(h);
    // Centres the row; the last box has no gap after it, hence + gap. Four labels take 4 · 61 - 6
    // = 238 mm, and x starts at 14.5.
    double x = (bookPageWidth - (w + gap) * double(s.labels.size()) + gap) / 2;
    for (const auto& label : s.labels) {
        const QRectF box(x, p.y, w, h);
        p.page().boxes.push_back(box);
        p.place(QRectF(x, p.y, w, lineHeight(9)), q(label), 9, false, Qt::AlignLeft);
        x += w + gap;
    }
    p.y += h + 8;
}

// Cells at the largest size from 8 pt down at which every one fits its column.
struct TableFormat {
    std::vector<double> widths;
    double points = 8;
    std::vector<QStringList> titles;  // wrapped to their columns
    double headerHeight = 0;
};

// Settles widths, type size and wrapped titles without touching the pages, so startHeight and
// table can each call it and get the same result.
TableFormat formatOf(const doc::Table& t) {
    TableFormat f;
    double shares = 0;
    for (const auto& c : t.columns) shares += c.share;
    // 26 mm to a share, up to the page width: 10 shares give 260 mm; 12 are held to 267, where a
    // column of 2 shares gets 44.5.
    const double tableWidth = std::min(bookPageWidth, 26.0 * shares);
    for (const auto& c : t.columns) f.widths.push_back(c.share / shares * tableWidth);
    // Titles are not tested, because they wrap. Each row needs a cell for every column and an
    // entry in bold. The size drops by half points, and the search ends at 3 pt.
    auto fits = [&](double points) {
        for (size_t r = 0; r < t.rows.size(); ++r)
            for (size_t c = 0; c < t.columns.size(); ++c)
                if (advance(q(t.rows[r][c]), points, t.bold[r]) > f.widths[c] - 2 * padding) return false;
        for (size_t c = 0; c < t.columns.size(); ++c)
            if (advance(q(t.columns[c].unit), points, false) > f.widths[c] - 2 * padding) return false;
        return true;
    };
    while (f.points > 3 && !fits(f.points)) f.points -= 0.5;
    size_t lines = 1;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        f.titles.push_back(wrapped(q(t.columns[c].title), f.widths[c] - 2 * padding, f.points, true));
        lines = std::max<size_t>(lines, size_t(f.titles.back().size()));
    }
    bool units = std::any_of(t.columns.begin(), t.columns.end(), [](const doc::Column& c) { return !c.unit.empty(); });
    // The tallest title, one shared line if a column has a unit, and 1 mm above the rule: at 8 pt,
    // two title lines and units give 3 · 4.09 + 1 = 13.3 mm.
    f.headerHeight = lineHeight(f.points) * double(lines + (units ? 1 : 0)) + 1;
    return f;
}

// Does not ask for room itself: table sees to that, by need or by a new page, before each call.
void tableHeader(Pages& p, const doc::Table& t, const TableFormat& f) {
    const double lh = lineHeight(f.points);
    double x = 0;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        const auto align = t.columns[c].align == doc::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        double y = p.y;
        for (const auto& line : f.titles[c]) {
            p.place(QRectF(x, y, f.widths[c], lh), line, f.points, true, align);
            y += lh;
        }
        // Units sit on the header's bottom line, level across the columns however many lines each
        // title takes.
        if (!t.columns[c].unit.empty())
            p.place(QRectF(x, p.y + f.headerHeight - 1 - lh, f.widths[c], lh), q(t.columns[c].unit), f.points, false,
                    align);
        x += f.widths[c];
    }
    p.y += f.headerHeight;
    p.page().lines.push_back(QLineF(0, p.y, x, p.y));
}

double rowHeightOf(const TableFormat& f) { return lineHeight(f.points) * 1.1; }

// A table that fits a page is kept whole; a longer one starts with its header and three rows.
double startHeight(const doc::Table& t, const TableFormat& f) {
    // At 8 pt a row is 4.50 mm, so under a header of 9.18 mm (one title line and units) up to 37
    // rows stay together.
    const double whole = f.headerHeight + rowHeightOf(f) * double(t.rows.size());
    return whole <= bookPageHeight ? whole : f.headerHeight + rowHeightOf(f) * 3;
}

constexpr double chartHeight = 70;

// What must share the page with a heading before it.
double startHeight(const doc::Block& block) {
    // These heights must match what table, chart and psychrometric ask of need; if smaller, the
    // block could move to the next page and leave its heading behind.
    if (const auto* t = std::get_if<doc::Table>(&block)) return startHeight(*t, formatOf(*t));
    if (std::holds_alternative<doc::Chart>(block)) return chartHeight + 10;
    if (std::holds_alternative<doc::Psychrometric>(block)) return 124;
    return lineHeight(9.5) * 2;
}

void table(Pages& p, const doc::Table& t) {
    const TableFormat f = formatOf(t);
    const double rowHeight = rowHeightOf(f);
    p.need(startHeight(t, f));
    tableHeader(p, t, f);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (p.y + rowHeight > bookPageHeight) {
            p.newPage();
            tableHeader(p, t, f);
        }
        double x = 0;
        for (size_t c = 0; c < t.columns.size(); ++c) {
            const auto align = t.columns[c].align == doc::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
            p.place(QRectF(x, p.y, f.widths[c], rowHeight), q(t.rows[r][c]), f.points, t.bold[r], align);
            x += f.widths[c];
        }
        p.y += rowHeight;
    }
    p.y += 3;
}

// A value axis of 0 to a round step above the largest hour.
double axisTop(double largest) {
    // log10 needs a positive value and chart divides by the result, so a day without load gets an
    // axis of 1.
    if (largest <= 0) return 1;
    // The power of ten at or below the value: 3.7 gives 1 and an axis of 5, 18 gives 10 and 20,
    // 0.23 gives 0.1 and 0.25.
    const double magnitude = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * magnitude >= largest) return step * magnitude;
    return 10 * magnitude;
}

void chart(Pages& p, const doc::Chart& c) {
    const double height = chartHeight, labelPoints = 6.5, lh = lineHeight(labelPoints);
    p.need(height + 10);
    paragraph(p, q(c.title), 9, true);
    // Title, plot, hour labels and gaps come to about 77 mm, within the 80 asked for, so a title
    // of one line stays on the plot's page.
    const double top = p.y + 1.5 * lh, left = 18, width = 200, plotHeight = height - 4 * lh;
    const double largest = *std::max_element(c.watts.begin(), c.watts.end()) / 1000;
    const double axis = axisTop(largest);
    const QRectF plot(left, top, width, plotHeight);
    // Taken after need and paragraph, since either may add a page and leave an earlier reference
    // dangling.
    BookPage& page = p.page();
    page.lines.push_back(QLineF(plot.bottomLeft(), plot.bottomRight()));
    page.lines.push_back(QLineF(plot.bottomLeft(), plot.topLeft()));
    for (int i = 0; i <= 4; ++i) {
        const double kW = axis * i / 4, y = plot.bottom() - plotHeight * i / 4;
        p.place(QRectF(0, y - lh / 2, left - 1, lh), q(qinglan::formatFixed(kW, 2)), labelPoints, false, Qt::AlignRight);
    }
    p.place(QRectF(0, p.y, left - 1, lh), QStringLiteral("kW"), labelPoints, false, Qt::AlignRight);
    const double slot = width / 24;
    for (int h = 0; h < 24; ++h) {
        // A negative hour gets a bar of no height. y grows downwards, so a bar's top is the plot's
        // bottom less its height. peakHour counts from 1, hence h + 1 in the comparison.
        const double kW = std::max(0.0, c.watts[size_t(h)] / 1000);
        const QRectF bar(left + slot * (h + 0.15), plot.bottom() - kW / axis * plotHeight, slot * 0.7,
                         kW / axis * plotHeight);
        (h + 1 == c.peakHour ? page.peakBars : page.bars).push_back(bar);
        p.place(QRectF(left + slot * h, plot.bottom() + 0.3, slot, lh), QString::number(h + 1), labelPoints, false,
                Qt::AlignHCenter);
    }
    // Clamped so that an hour outside 1 to 24 cannot index beyond the day's values; the text
    // prints peakHour as given.
    const double peakKw = c.watts[size_t(std::clamp(c.peakHour, 1, 24) - 1)] / 1000;
    const QString peakText = q(qinglan::formatFixed(peakKw, 2)) + QStringLiteral(" kW（") +
                             QString::number(c.peakHour) + QStringLiteral(" 时）");
    p.place(QRectF(left + width + 2, top, bookPageWidth - left - width - 2, lh), peakText, labelPoints, true,
            Qt::AlignLeft);
    p.place(QRectF(left, plot.bottom() + lh + 0.3, width, lh), QStringLiteral("时"), labelPoints, false,
            Qt::AlignHCenter);
    p.y = plot.bottom() + 2 * lh + 4;
}

// The chart of an air system's process, 3 : 2, as wide as two thirds of the page.
void psychrometric(Pages& p, const doc::Psychrometric& c) {
    const double width = 180, height = 120;
    p.need(height + 4);
    p.page().psychroCharts.push_back({QRectF(0, p.y, width, height), c.chart});
    p.y += height + 4;
}

void pageNumbers(std::vector<BookPage>& pages) {
    const double lh = lineHeight(7);
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString text = QStringLiteral("第 %1 页 共 %2 页").arg(i + 1).arg(pages.size());
        const QRectF cell(0, bookPageHeight + 3, bookPageWidth, lh);
        const double w = advance(text, 7, false);
        // Pushed directly, because place writes to the last page only. The cell starts 3 mm below
        // the 180 mm of content and so lies in the bottom margin.
        pages[i].texts.push_back({cell, QRectF(cell.center().x() - w / 2, cell.top(), w, lh), text, 7, false});
    }
}

}  // namespace

std::vector<BookPage> layOutBook(const doc::Document& document) {
    Pages p;
    const auto& blocks = document.blocks;
    for (size_t i = 0; i < blocks.size(); ++i)
        std::visit(qinglan::Overloaded{
                       [&](const doc::Heading& h) {
                           // Looks ahead to the next block, so that the heading moves to a new
                           // page together with its start; a heading at the very end has nothing
                           // to keep.
                           heading(p, h, i + 1 < blocks.size() ? startHeight(blocks[i + 1]) : 0);
                       },
                       [&](const doc::Paragraph& para) {
                           paragraph(p, q(para.text), 9.5, false);
                           p.y += 1;
                       },
                       [&](const doc::Table& t) { table(p, t); },
                       [&](const doc::Chart& c) { chart(p, c); },
                       [&](const doc::Psychrometric& c) { psychrometric(p, c); },
                       [&](const doc::SignatureBoxes& s) { signatureBoxes(p, s); },
                       [&](const doc::PageBreak&) {
                           // On an empty page a break does nothing, so two in a row leave no blank
                           // page.
                           if (!p.pageEmpty()) p.newPage();
                       },
                   },
                   blocks[i]);
    pageNumbers(p.pages);
    return p.pages;
}

void drawBook(const std::vector<BookPage>& pages, QPagedPaintDevice& device) {
    QPainter painter(&device);
    // Makes the painter's unit a millimetre. fontAt assumes 300 dpi: at 600 dpi lines would keep
    // their size while texts came out twice as large.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    const QColor bars(0x1f, 0x5f, 0xbf), peak(0xc0, 0x30, 0x20);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        const auto& page = pages[i];
        painter.setPen(QPen(Qt::black, 0.2));
        for (const auto& line : page.lines) painter.drawLine(line);
        for (const auto& box : page.boxes) painter.drawRect(box);
        for (const auto& bar : page.bars) painter.fillRect(bar, bars);
        for (const auto& bar : page.peakBars) painter.fillRect(bar, peak);
        for (const auto& [area, chart] : page.psychroCharts) paintPsychroChart(painter, chart, area);
        for (const auto& t : page.texts) {
            painter.setFont(fontAt(t.points, t.bold));
            // The extent already fits its cell; no clipping, so a digit can never be cut.
            painter.drawText(t.extent, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, t.text);
        }
    }
}

}  // namespace book
