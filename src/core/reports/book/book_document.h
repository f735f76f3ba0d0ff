// The calculation book as one plain document: headings, paragraphs, tables
// with their column formats, the hourly charts and the signature boxes, in
// reading order. The core assembles it from the project's results; the book
// library only lays it out on pages and draws it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/hourly_series.h"
#include "systems/psychro_chart.h"

namespace qinglan::book {

struct Heading {
    std::string text;
    int level = 1;  // 0 the book's title, 1 a chapter, 2 a section
};

struct Paragraph {
    std::string text;
};

enum class Align { Left, Right };

struct Column {
    std::string title, unit;
    double share = 1;  // of the page width, relative to the table's other columns
    Align align = Align::Right;
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> bold;  // per row: a total, or the peak hour
};

// 24 bars, W, hour 1 to 24; the peak hour's bar marked.
struct Chart {
    std::string title;
    HourlySeries watts{};
    int peakHour = 1;
};

// Boxes for the names and the date the designer and the checkers sign in.
struct SignatureBoxes {
    std::vector<std::string> labels;
};

struct PageBreak {};

// The psychrometric chart of one air system's process.
struct Psychrometric {
    PsychroChart chart;
};

using Block = std::variant<Heading, Paragraph, Table, Chart, SignatureBoxes, PageBreak, Psychrometric>;

struct Document {
    std::string title;
    std::vector<Block> blocks;
};

}  // namespace qinglan::book
