/*
 * Turns the book's blocks into pages of placed texts, lines, bars and boxes, and draws such pages
 * into a PDF. layOutBook takes the blocks in order; their functions share the cursor y of Pages,
 * ask need() for room and then move the cursor past what they placed. A table is measured before
 * the heading in front of it is placed, because the heading has to know how much must follow on
 * its page. Page numbers come last, when the count is known. Positions are millimetres from the
 * top left corner inside the margins, y down.
 */
#include "book/book_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPainter>

#include "base/numbers.h"
#include "base/overloaded.h"
#include "book/book_glyphs.h"
#include "book/psychro_chart_painter.h"
#include "book/report_font.h"

namespace book {

namespace {

namespace doc = qinglan::book;

QString q(const std::string& s) { return QString::fromStdString(s); }

double advance(const QString& text, double points, bool bold) { return advanceMm(text, points, bold); }
double lineHeight(double points) { return points * 25.4 / 72 * 1.45; }

constexpr double padding = 0.8;  // mm inside a cell on either side
constexpr size_t textsOnAFullPage = 200;  // a page of a room's tables, so that a page's texts are not moved as it fills

// The pages so far, of which the last is being filled down to y. The constructor adds the first,
// so page() has one to return. A reference from page() must not be kept over newPage(), which may
// move the pages in memory.
class Pages {
public:
    std::vector<BookPage> pages;
    double y = 0;

    Pages() { newPage(); }
    BookPage& page() { return pages.back(); }
    bool pageEmpty() const { return y == 0; }
    void newPage() {
        pages.emplace_back().texts.reserve(textsOnAFullPage);
        y = 0;
    }
    // On an empty page nothing is started anew, since a piece taller than a page would not fit the
    // next one either.
    void need(double mm) {
        if (!pageEmpty() && y + mm > bookPageHeight) newPage();
    }

    // Measures the text first; table cells use the other overload with the advance formatOf has
    // already found.
    void place(const QRectF& cell, const QString& text, double points, bool bold, Qt::Alignment align) {
        place(cell, text, advance(text, points, bold), points, bold, align);
    }
    // A text whose advance `w` is known.
    void place(const QRectF& cell, const QString& text, double w, double points, bool bold, Qt::Alignment align) {
        if (text.isEmpty()) return;
        const double h = lineHeight(points);
        // Left is the default. A right-aligned text ends the padding short of the cell's edge, and
        // a centred one goes by the cell's middle alone.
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
    double lineWidth = 0;
    for (const QChar c : text) {
        const double w = bookFace(bold).glyph(c.unicode()).advance * emMm(points);
        // A line takes its first character even if that is wider than the width, so each pass
        // places one and the loop moves on.
        if (!line.isEmpty() && lineWidth + w > width) {
            lines << line;
            line.clear();
            lineWidth = 0;
        }
        line += c;
        lineWidth += w;
    }
    // An empty text gives one empty line, so a blank paragraph still takes its height.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

void paragraph(Pages& p, const QString& text, double points, bool bold, Qt::Alignment align = Qt::AlignLeft) {
    const double h = lineHeight(points);
    // Room is asked for line by line, so a long paragraph runs on over the page end.
    for (const auto& line : wrapped(text, bookPageWidth - 2 * padding, points, bold)) {
        p.need(h);
        p.place(QRectF(0, p.y, bookPageWidth, h), line, points, bold, align);
        p.y += h;
    }
}

// A heading stays on the page of the start of what follows it.
void heading(Pages& p, const doc::Heading& h, double following) {
    static const double sizes[] = {26, 14, 11};
    // Levels outside 0 to 2 take the nearest size; level 5 is set at 11 pt like level 2.
    const double points = sizes[std::clamp(h.level, 0, 2)];
    // The space above is added before room is asked for, so it is dropped when the heading moves
    // to a new page.
    if (h.level == 0) p.y += 30;
    else if (!p.pageEmpty()) p.y += 3;
    // A 14 pt heading is 7.16 mm high, so before a block that needs 124 mm it asks for 132.16 mm
    // and otherwise takes the next page along with that block.
    p.need(lineHeight(points) + 1 + following);
    paragraph(p, q(h.text), points, true, h.level == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    p.y += h.level == 0 ? 12 : 1;
}

void signatureBoxes(Pages& p, const doc::SignatureBoxes& s) {
    const double w = 55, h = 14, gap = 6;
    p.y += 10;
    p.need(h);
    // n boxes have n - 1 gaps between them, hence the gap added back. Three boxes take 177 mm and
    // start at 45 mm.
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
    std::vector<std::vector<QString>> cells;
    std::vector<std::vector<double>> ems;  // each cell's advance in its row's face
};

// Widths come from the columns' shares, then the size from the widest cell or unit of each column,
// then the wrapped titles from both. Needs a cell for each column in each row and a flag in bold
// for each row.
TableFormat formatOf(const doc::Table& t) {
    TableFormat f;
    double shares = 0;
    for (const auto& c : t.columns) shares += c.share;
    // A share is worth at most 26 mm, so a table of few columns is not stretched over the page:
    // shares adding up to 5 make 130 mm, and from about 10.3 on the page width is the limit.
    const double tableWidth = std::min(bookPageWidth, 26.0 * shares);
    for (const auto& c : t.columns) f.widths.push_back(c.share / shares * tableWidth);
    // A text's advance is its advance in ems times the size, so the widest of each column decides every size.
    std::vector<double> widest(t.columns.size(), 0);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        auto& texts = f.cells.emplace_back();
        auto& ems = f.ems.emplace_back();
        for (size_t c = 0; c < t.columns.size(); ++c) {
            texts.push_back(q(t.rows[r][c]));
            ems.push_back(bookFace(t.bold[r]).advance(texts.back()));
            widest[c] = std::max(widest[c], ems.back());
        }
    }
    for (size_t c = 0; c < t.columns.size(); ++c)
        widest[c] = std::max(widest[c], bookFace(false).advance(q(t.columns[c].unit)));
    // A cell of 10 em is 28.2 mm wide at 8 pt and needs a column of about 29.8 mm with its
    // padding. The search below goes down by half points and ends at 3 pt.
    auto fits = [&](double points) {
        for (size_t c = 0; c < t.columns.size(); ++c)
            if (widest[c] * emMm(points) > f.widths[c] - 2 * padding) return false;
        return true;
    };
    while (f.points > 3 && !fits(f.points)) f.points -= 0.5;
    // Titles do not press on the size: they wrap, and the one with the most lines sets the
    // header's height.
    size_t lines = 1;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        f.titles.push_back(wrapped(q(t.columns[c].title), f.widths[c] - 2 * padding, f.points, true));
        lines = std::max<size_t>(lines, size_t(f.titles.back().size()));
    }
    bool units = std::any_of(t.columns.begin(), t.columns.end(), [](const doc::Column& c) { return !c.unit.empty(); });
    // Units take one line of their own under the titles if at least one column has a unit; the
    // last millimetre keeps the text off the rule.
    f.headerHeight = lineHeight(f.points) * double(lines + (units ? 1 : 0)) + 1;
    return f;
}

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
        // Counted from the header's bottom, so the units stand in one line however many lines each
        // title takes.
        if (!t.columns[c].unit.empty())
            p.place(QRectF(x, p.y + f.headerHeight - 1 - lh, f.widths[c], lh), q(t.columns[c].unit), f.points, false,
                    align);
        x += f.widths[c];
    }
    p.y += f.headerHeight;
    // After the loop x is the table's right edge.
    p.page().lines.push_back(QLineF(0, p.y, x, p.y));
}

double rowHeightOf(const TableFormat& f) { return lineHeight(f.points) * 1.1; }

// A table that fits a page is kept whole; a longer one starts with its header and three rows.
double startHeight(const doc::Table& t, const TableFormat& f) {
    // At 8 pt a row is 4.50 mm and a header of one title line and units 9.18 mm. So 37 rows make
    // 175.7 mm and stay whole, while 38 make 180.2 mm and may be split.
    const double whole = f.headerHeight + rowHeightOf(f) * double(t.rows.size());
    return whole <= bookPageHeight ? whole : f.headerHeight + rowHeightOf(f) * 3;
}

constexpr double chartHeight = 70;

// What must share the page with a heading before it; a table's from its format.
double startHeight(const doc::Block& block, const TableFormat* format) {
    // The format may be null only for a block that is not a table.
    if (const auto* t = std::get_if<doc::Table>(&block)) return startHeight(*t, *format);
    // This height and the next are the ones chart() and psychrometric() ask for themselves, so a
    // heading that found room is not parted from its chart.
    if (std::holds_alternative<doc::Chart>(block)) return chartHeight + 10;
    if (std::holds_alternative<doc::Psychrometric>(block)) return 124;
    return lineHeight(9.5) * 2;
}

void table(Pages& p, const doc::Table& t, const TableFormat& f) {
    const double rowHeight = rowHeightOf(f);
    p.need(startHeight(t, f));
    tableHeader(p, t, f);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        // The rows run on to as many pages as they need, each opening with the header again.
        if (p.y + rowHeight > bookPageHeight) {
            p.newPage();
            tableHeader(p, t, f);
        }
        double x = 0;
        for (size_t c = 0; c < t.columns.size(); ++c) {
            const auto align = t.columns[c].align == doc::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
            p.place(QRectF(x, p.y, f.widths[c], rowHeight), f.cells[r][c], f.ems[r][c] * emMm(f.points), f.points,
                    t.bold[r], align);
            x += f.widths[c];
        }
        p.y += rowHeight;
    }
    p.y += 3;
}

// A value axis of 0 to a round step above the largest hour.
double axisTop(double largest) {
    // With no load the axis still ends at 1, so the bars can be divided by it. Otherwise the power
    // of ten below the value is stepped up: 37 has magnitude 10 and passes 10, 20 and 25 to end at
    // 50.
    if (largest <= 0) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * magnitude >= largest) return step * magnitude;
    return 10 * magnitude;
}

void chart(Pages& p, const doc::Chart& c) {
    const double height = chartHeight, labelPoints = 6.5, lh = lineHeight(labelPoints);
    p.need(height + 10);
    paragraph(p, q(c.title), 9, true);
    // The plot gives up four label lines of 3.32 mm, which leaves it 56.7 mm: one and a half lines
    // lie above it, the rest is for the hours and their caption below.
    const double top = p.y + 1.5 * lh, left = 18, width = 200, plotHeight = height - 4 * lh;
    // Needs a value for each of the 24 hours, in watts; the axis is in kilowatts.
    const double largest = *std::max_element(c.watts.begin(), c.watts.end()) / 1000;
    const double axis = axisTop(largest);
    const QRectF plot(left, top, width, plotHeight);
    // Good to the end of the function, as nothing after this starts a page.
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
        // A negative hour is drawn as a bar of no height.
        const double kW = std::max(0.0, c.watts[size_t(h)] / 1000);
        // The bar takes the middle 70 % of its 8.33 mm slot.
        const QRectF bar(left + slot * (h + 0.15), plot.bottom() - kW / axis * plotHeight, slot * 0.7,
                         kW / axis * plotHeight);
        (h + 1 == c.peakHour ? page.peakBars : page.bars).push_back(bar);
        p.place(QRectF(left + slot * h, plot.bottom() + 0.3, slot, lh), QString::number(h + 1), labelPoints, false,
                Qt::AlignHCenter);
    }
    // peakHour counts from 1 and watts from 0. The clamp keeps the index within the day, while the
    // label prints peakHour as it came.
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
        // The cell lies 3 mm below the laid-out area, in the margin, so need() does not have to
        // leave room for it.
        const QRectF cell(0, bookPageHeight + 3, bookPageWidth, lh);
        const double w = advance(text, 7, false);
        pages[i].texts.push_back({cell, QRectF(cell.center().x() - w / 2, cell.top(), w, lh), text, 7, false});
    }
}

}  // namespace

std::vector<BookPage> layOutBook(const doc::Document& document) {
    Pages p;
    const auto& blocks = document.blocks;
    // A table's format is made once, by the heading before it when there is one.
    std::optional<std::pair<size_t, TableFormat>> format;
    // Gives null for a block that is not a table. One format is kept with the index of its block,
    // so a pointer from here holds until another table is asked for.
    auto formatAt = [&](size_t i) -> const TableFormat* {
        const auto* t = std::get_if<doc::Table>(&blocks[i]);
        if (!t) return nullptr;
        if (!format || format->first != i) format.emplace(i, formatOf(*t));
        return &format->second;
    };
    for (size_t i = 0; i < blocks.size(); ++i)
        std::visit(qinglan::Overloaded{
                       [&](const doc::Heading& h) {
                           heading(p, h, i + 1 < blocks.size() ? startHeight(blocks[i + 1], formatAt(i + 1)) : 0);
                       },
                       [&](const doc::Paragraph& para) {
                           paragraph(p, q(para.text), 9.5, false);
                           p.y += 1;
                       },
                       [&](const doc::Table& t) { table(p, t, *formatAt(i)); },
                       [&](const doc::Chart& c) { chart(p, c); },
                       [&](const doc::Psychrometric& c) { psychrometric(p, c); },
                       [&](const doc::SignatureBoxes& s) { signatureBoxes(p, s); },
                       [&](const doc::PageBreak&) {
                           // A break at the top of a page would otherwise leave a blank one.
                           if (!p.pageEmpty()) p.newPage();
                       },
                   },
                   blocks[i]);
    pageNumbers(p.pages);
    return std::move(p.pages);
}

// Texts are drawn last, so bars and lines do not cover them.
void drawBook(const std::vector<BookPage>& pages, BookPdf& pdf) {
    const QColor bars(0x1f, 0x5f, 0xbf), peak(0xc0, 0x30, 0x20);
    constexpr double pen = 0.2;  // mm
    for (const auto& page : pages) {
        pdf.beginPage();
        for (const auto& line : page.lines) pdf.line(line, pen);
        for (const auto& box : page.boxes) pdf.frame(box, pen);
        for (const auto& bar : page.bars) pdf.fill(bar, bars);
        for (const auto& bar : page.peakBars) pdf.fill(bar, peak);
        if (!page.psychroCharts.empty()) {
            // Opened only on pages with a chart, and closed by the end of this block before the
            // texts are set.
            QPainter painter(&pdf.canvas());
            painter.setFont(uiFont());
            for (const auto& [area, chart] : page.psychroCharts) paintPsychroChart(painter, chart, area);
        }
        for (const auto& t : page.texts) {
            // Set on the baseline Qt would give the text centred in its extent, which already fits its cell.
            const BookFace& face = bookFace(t.bold);
            // Half the difference of ascent and descent brings the baseline below the middle. With
            // 0.88 and 0.12 em at 10 pt, where the em is 3.53 mm, that is 1.34 mm.
            const double baseline = t.extent.center().y() + (face.ascent() - face.descent()) / 2 * emMm(t.points);
            pdf.text(QPointF(t.extent.left(), baseline), t.text, t.points, t.bold);
        }
        pdf.endPage();
    }
}

}  // namespace book
