// The calculation book laid out on A4 landscape pages and drawn. The layout is
// data — every text with its cell, every bar, line and box, in millimetres —
// so that what the page shows can be checked: every text fits its cell and no
// two texts overlap.
#pragma once

#include <vector>

#include <QLineF>
#include <QRectF>
#include <QString>

#include "book/book_pdf.h"
#include "reports/book/book_document.h"

namespace book {

struct PlacedText {
    QRectF cell;    // what the text may take
    QRectF extent;  // what it takes: its advance and its line height, as aligned in the cell
    QString text;
    double points = 9;
    bool bold = false;
};

struct BookPage {
    std::vector<PlacedText> texts;
    std::vector<QRectF> bars, peakBars, boxes;
    std::vector<QLineF> lines;
    std::vector<std::pair<QRectF, qinglan::PsychroChart>> psychroCharts;
};

inline constexpr double bookPageWidth = 267, bookPageHeight = 180;  // A4 landscape inside 15 mm margins

std::vector<BookPage> layOutBook(const qinglan::book::Document& doc);
// Pages drawn one after the other into the file, whose frame is the one layOutBook assumes.
void drawBook(const std::vector<BookPage>& pages, BookPdf& pdf);

}  // namespace book
