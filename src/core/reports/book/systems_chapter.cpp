/*
 * Appends the air systems chapter to a book document, block by block, so the order of the pushes
 * is the order on the pages. The method text comes first, then a single run of the systems feeds
 * the summary, room supply and process tables, the charts and the closing list of what is
 * unassigned. Each result table passes through one converter, which turns typed cells into
 * formatted text with column widths and alignment.
 */
#include "reports/book/systems_chapter.h"

#include <algorithm>

#include "base/recording_reporter.h"
#include "reports/text_report_file.h"
#include "systems/result_tables.h"

namespace qinglan {

namespace {

// A column is as wide as its caption or its longest formatted cell, held between 4 and 40: a
// caption of 8 over a cell of 12 gives 12, a cell of 55 gives 40. Rows are indexed by column and
// columns by cell, so each row must have exactly as many cells as the table has columns.
book::Table bookTable(const DataTable& t) {
    book::Table out;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        const DataColumn& column = t.columns[c];
        size_t width = std::max<size_t>(displayWidth(column.caption), 4);
        for (const auto& row : t.rows) width = std::max(width, displayWidth(cellText(row[c], column)));
        // The first row stands for the whole column: left alignment needs negative decimals and a
        // string there. The emptiness test has to come before rows[0]; a table without rows is
        // aligned right.
        const bool text = column.decimals < 0 && !t.rows.empty() && std::holds_alternative<std::string>(t.rows[0][c]);
        out.columns.push_back({column.caption, column.unit, static_cast<double>(std::min<size_t>(width, 40)),
                               text ? book::Align::Left : book::Align::Right});
    }
    for (const auto& row : t.rows) {
        std::vector<std::string> cells;
        for (size_t c = 0; c < row.size(); ++c) cells.push_back(cellText(row[c], t.columns[c]));
        out.rows.push_back(std::move(cells));
        // One flag per row, pushed together with it so that both lists stay the same length.
        out.bold.push_back(false);
    }
    return out;
}

// Adjacent literals without a comma between them join into one paragraph, so the seven strings
// make five. The text is fixed and must be edited by hand when the calculation changes.
void method(book::Document& doc) {
    for (const char* line : {
             "房间总冷负荷 Q = LoadMax + Wx·r/3600（W），r = 2500 kJ/kg，Wx 为水槽和其它负荷的散湿量（g/h）；湿负荷 W = LoadW（g/h）；热湿比 ε = 3600·Q/W（kJ/kg）。",
             "送风状态点 O 在过室内状态点 N 的热湿比线上：按送风温差 tO = tN − Δto，或取热湿比线与机器露点相对湿度 φL 线的交点；"
             "送风量 G = Q/(1000·(hN − hO))（kg/s），L = 3600·G/ρO（m³/h），换气次数 n = L/V；低于最小换气次数时按最小换气次数送风，送风温差相应减小。",
             "系统的综合冷负荷为各房间逐时冷负荷之和，其最大值所在时刻为计算时刻；系统送风状态由该时刻各房间冷负荷之和与湿负荷之和的热湿比确定，回风状态 N 按各房间送风量加权。",
             "一次回风：混合点 C 按新风量与回风量加权；机器露点 L 与 O 含湿量相同、相对湿度为 φL；表冷器冷量 Qc = G·(hC − hL)，再热量 Qr = G·(hO − hL)，凝结水量 G·(dC − dL)·3600（kg/h）。"
             "风机盘管加新风：新风处理到室内焓值线上的 Lx，风机盘管承担房间的全部冷负荷。冷量平衡 Qc = Σ房间冷负荷 + 新风负荷 + 再热量 + 风机温升热量。",
             "湿空气参数在当地夏季大气压力下按 h = 1.01·t + (1.84·t + 2501)·d、d = 0.622·pv/(B − pv) 计算。",
         })
        doc.blocks.push_back(book::Paragraph{line});
}

}  // namespace

bool addSystemsChapter(book::Document& doc, const ProjectContext& project, const std::string& heading) {
    // Tested before the first push, so a false return leaves the document as it was.
    if (readAirSystems(project.paths.airSystems).empty()) return false;
    doc.blocks.push_back(book::PageBreak{});
    doc.blocks.push_back(book::Heading{heading, 1});
    method(doc);
    // Collects the errors of the run so that the first can be printed in the chapter. The heading
    // is already in the document by then, hence true is returned even without results.
    RecordingReporter quiet;
    const auto run = runSystems(project, quiet);
    if (!run) {
        doc.blocks.push_back(book::Paragraph{"空调系统未计算：" + (quiet.errors().empty() ? std::string() : quiet.errors().front())});
        return true;
    }
    for (const auto& s : run->systems) {
        doc.blocks.push_back(book::PageBreak{});
        doc.blocks.push_back(book::Heading{"系统“" + s.system.name + "”（" + typeName(s.system.type) + "）", 2});
        doc.blocks.push_back(bookTable(systemSummaryTable(s)));
        doc.blocks.push_back(book::Heading{"各房间送风", 2});
        doc.blocks.push_back(bookTable(roomSupplyTable(s)));
        doc.blocks.push_back(book::Heading{"逐时综合冷负荷（▲ 为最大值出现时刻）", 2});
        doc.blocks.push_back(book::Chart{"系统“" + s.system.name + "”逐时综合冷负荷", s.block.hourly, s.block.hour});
        // Without process states the system ends after its hourly chart, and neither the process
        // table nor the psychrometric chart is built.
        if (s.states.empty()) continue;
        doc.blocks.push_back(book::Heading{"空气处理过程", 2});
        doc.blocks.push_back(bookTable(processTable(s)));
        doc.blocks.push_back(book::Psychrometric{psychroChart(s, run->conditions.B)});
    }
    const DataTable none = unassignedTable(*run);
    if (!none.rows.empty()) {
        doc.blocks.push_back(book::Heading{none.title, 2});
        doc.blocks.push_back(bookTable(none));
    }
    return true;
}

}  // namespace qinglan
