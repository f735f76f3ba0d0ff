/*
 * Builds the calculation book as one ordered list of headings, texts, tables and charts from
 * results that earlier runs have left, adding only sums and quotients of its own.
 * assembleCalculationBook reads the system record, both sets of heat results and the surface rows,
 * then hands one Document to helpers that append to its end, so the order of the calls is the
 * order of the pages. Cooling figures come from the caller's selection, heat figures are looked up
 * by room number. Chapter numbers are written into the titles, so moving a chapter means
 * renumbering by hand; only the last number adapts.
 */
#include "reports/book/calculation_book_content.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/numbers.h"
#include "cooling/results/building_summary.h"
#include "heating/heat_results.h"
#include "params/system_record.h"
#include "reports/book/book_method.h"
#include "reports/book/systems_chapter.h"
#include "reports/book/room_inputs.h"
#include "reports/load_breakdown.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace {

using book::Align;
using book::Column;

std::string fixed(double value, int decimals) { return formatFixed(value, decimals); }

// The city must match the table's text exactly. The first matching row wins, and an unknown city
// gives nullopt, which designBasis turns into a sentence.
std::optional<Row> climateOf(const ProjectContext& project, const std::string& city) {
    for (auto& row : Table(project.data(files::climate), schemas::wea()).rows())
        if (row.text("City") == city) return row;
    return std::nullopt;
}

// Needs doc.title set beforehand, since it prints it as the level 0 heading. The closing page
// break makes the design basis start on a page of its own.
void titlePage(book::Document& doc, const ProjectContext& project, const SystemRecord& system,
               const ReportStamp& stamp) {
    doc.blocks.push_back(book::Heading{doc.title, 0});
    // One changed input among the runs in bookRuns is enough for the notice; the book is still
    // assembled with the results at hand.
    if (!inputsChangedSinceRuns(project.paths, bookRuns).empty())
        doc.blocks.push_back(book::Paragraph{std::string("注意：") + staleResultsMark});
    for (const auto& line : {"工程：" + project.projectFile.filename().string(), "建筑物名称：" + system.BuildingName,
                             "建设地点：" + system.Province + " " + system.City,
                             "建筑面积：" + fixed(system.TotalArea, 1) + " m²"})
        doc.blocks.push_back(book::Paragraph{line});
    doc.blocks.push_back(book::SignatureBoxes{{"设计", "校对", "审核", "日期"}});
    doc.blocks.push_back(book::Paragraph{"计算程序：" + stamp.program + "    计算日期：" + stamp.date});
    doc.blocks.push_back(book::PageBreak{});
}

void designBasis(book::Document& doc, const ProjectContext& project, const SystemRecord& system) {
    doc.blocks.push_back(book::Heading{"一、设计依据", 1});
    for (const char* line : methodStandards()) doc.blocks.push_back(book::Paragraph{line});
    doc.blocks.push_back(book::Heading{"室外设计条件（" + system.City + "）", 2});
    const auto climate = climateOf(project, system.City);
    // Without a climate row there is nothing to tabulate, so the chapter ends with this sentence
    // and the optional is not dereferenced below.
    if (!climate) {
        doc.blocks.push_back(book::Paragraph{"气象参数表中没有该城市。"});
        return;
    }
    // Pairs each printed name with the climate column it is read from. The field must be spelled
    // as in the table's schema, while name, unit and decimals affect only the print.
    struct Line { const char* name; const char* field; const char* unit; int decimals; };
    static const Line lines[] = {
        {"夏季空气调节室外计算干球温度", "Txk", "℃", 1}, {"夏季空气调节室外计算湿球温度", "Twx", "℃", 1},
        {"夏季空气调节室外计算日平均温度", "Txd", "℃", 1}, {"夏季大气压力", "Px", "hPa", 1},
        {"冬季采暖室外计算温度", "Tdn", "℃", 1},         {"冬季空气调节室外计算温度", "Tdk", "℃", 1},
        {"冬季空气调节室外计算相对湿度（最冷月平均）", "Tdm", "%", 0}, {"冬季大气压力", "Pd", "hPa", 1},
        {"冬季室外平均风速", "Vd", "m/s", 1},             {"冬季最多风向的平均风速（冷风渗透采用）", "Vdm", "m/s", 1},
    };
    // Rows and bold flags start empty and have to grow together: each row pushed here, as in the
    // other tables below, is followed by one flag.
    book::Table table{{{"参数", "", 3, Align::Left}, {"数值", "", 1}, {"单位", "", 1, Align::Left}}, {}, {}};
    for (const auto& l : lines) {
        table.rows.push_back({l.name, fixed(climate->real(l.field), l.decimals), l.unit});
        table.bold.push_back(false);
    }
    doc.blocks.push_back(std::move(table));
    doc.blocks.push_back(book::Paragraph{"安全系数：" + fixed(system.SafetyFactor, 2) + "（乘在每个房间的各项负荷上）。"});
}

void methodChapter(book::Document& doc) {
    doc.blocks.push_back(book::Heading{"二、计算方法", 1});
    for (const auto& [title, paragraphs] : methodSections()) {
        doc.blocks.push_back(book::Heading{title, 2});
        for (const auto& p : paragraphs) doc.blocks.push_back(book::Paragraph{p});
    }
}

// Turns the 0-based index of the largest value into an hour from 1 to 24: a maximum at index 14
// gives hour 15. Of equal maxima the earliest hour is returned, as max_element stops at the first.
int peakHourOf(const HourlySeries& load) {
    return int(std::max_element(load.begin(), load.end()) - load.begin()) + 1;
}

// Covers only the rooms passed in. The records are copied because summariseBuilding takes a list
// of records, not of pointers, and the same loop adds up the hourly sums for the chart and the
// peak hour.
void buildingSummary(book::Document& doc, const SystemRecord& system, const std::vector<const RoomRecord*>& rooms) {
    doc.blocks.push_back(book::PageBreak{});
    doc.blocks.push_back(book::Heading{"三、建筑物冷负荷汇总", 1});
    std::vector<RoomRecord> chosen;
    HourlySeries block{};
    for (const auto* r : rooms) {
        chosen.push_back(*r);
        for (size_t h = 0; h < 24; ++h) block[h] += r->Total[h];
    }
    const auto s = summariseBuilding(system.BuildingName, system.TotalArea, chosen);
    const int blockHour = peakHourOf(block);
    // A quotient of nothing, or of a divisor so small that it is no number, is left as a dash.
    auto quotient = [](double a, double b, int decimals) {
        // The test of b comes first, so a zero, negative or NaN divisor never reaches the
        // division. A tiny one passes it but is caught by isfinite: 1000 / 1e-310 overflows to
        // infinity and prints as a dash.
        return b > 0 && std::isfinite(a / b) ? fixed(a / b, decimals) : std::string("—");
    };
    auto perArea = [&](double watts, double area) { return quotient(watts, area, 1); };
    book::Table table{{{"项目", "", 3, Align::Left}, {"数值", "", 1}, {"单位", "", 1, Align::Left}}, {}, {}};
    auto add = [&](std::string name, std::string value, std::string unit) {
        table.rows.push_back({std::move(name), std::move(value), std::move(unit)});
        table.bold.push_back(false);
    };
    add("建筑面积", fixed(s.TotalArea, 1), "m²");
    add("空调面积（各房间面积之和）", fixed(s.AirConditionedArea, 1), "m²");
    add("逐时冷负荷之和的最大值（不含新风）", fixed(s.HourlyMaximum / 1000, 2), "kW");
    // The hour is found from the sums made here, whereas the maximum above it comes from the
    // summary; both have to rest on the same rooms.
    add("其出现时刻", std::to_string(blockHour), "时");
    add("各房间最大冷负荷之和", fixed(s.SumOfRoomMaxima / 1000, 2), "kW");
    // For example, an hourly maximum of 45 kW against room maxima adding up to 50 kW prints 0.900.
    // The factor has no unit, hence the empty last cell.
    add("同时使用系数（逐时最大值 / 各房间最大值之和）",
        quotient(s.HourlyMaximum, s.SumOfRoomMaxima, 3), "");
    add("单位空调面积冷负荷", perArea(s.HourlyMaximum, s.AirConditionedArea), "W/m²");
    add("单位建筑面积冷负荷", perArea(s.HourlyMaximum, s.TotalArea), "W/m²");
    doc.blocks.push_back(std::move(table));
    doc.blocks.push_back(book::Chart{"建筑物逐时冷负荷（不含新风）", block, blockHour});
}

void hourlyTable(book::Document& doc, const RoomRecord& room) {
    book::Table table{{{"时刻", "时", 1}, {"冷负荷", "W", 2}, {"新风负荷", "W", 2}, {"合计", "W", 2}}, {}, {}};
    for (size_t h = 0; h < 24; ++h) {
        // PeakHour counts from 1 and h from 0: a PeakHour of 15 marks index 14, printed as “15 ▲”
        // in bold.
        const bool peak = int(h) + 1 == room.PeakHour;
        table.rows.push_back({std::to_string(h + 1) + (peak ? " ▲" : ""), fixed(room.Total[h], 1),
                              fixed(room.FreshAirLoad[h], 1), fixed(room.Total[h] + room.FreshAirLoad[h], 1)});
        table.bold.push_back(peak);
    }
    doc.blocks.push_back(std::move(table));
}

// Lists the sources of one room's peak-hour load, then their total in bold, then the fresh-air
// load as a row without a percentage.
void breakdownTable(book::Document& doc, const LoadBreakdown& b) {
    book::Table table{{{"来源", "", 2, Align::Left}, {"冷负荷", "W", 2}, {"比例", "%", 1}}, {}, {}};
    for (size_t k = 0; k < sourceCount; ++k) {
        // Only a source of exactly 0 is left out; a negative contribution stays visible, so the
        // rows still explain the total.
        if (b.bySource[k] == 0) continue;
        // Surface kinds are numbered from 1 and the array from 0, so bySource[0] is named by kind
        // 1.
        table.rows.push_back({kindName(int64_t(k + 1)), fixed(b.bySource[k], 1), fixed(b.percent(k), 1)});
        table.bold.push_back(false);
    }
    table.rows.push_back({"合计", fixed(b.total(), 1), fixed(100, 1)});
    table.bold.push_back(true);
    table.rows.push_back({"新风负荷（同一时刻）", fixed(b.freshAir, 1), ""});
    table.bold.push_back(false);
    doc.blocks.push_back(std::move(table));
}

struct HeatItem { const char* field; const char* name; };

// The result columns of each heat run, in print order. heatTable prints them and notComputed
// searches them for zeros, so a column added here shows up in both places. The air-conditioning
// list has the fresh-air load and the deducted gains in addition.
const std::vector<HeatItem>& heatItems(HeatRunKind kind) {
    static const std::vector<HeatItem> heating = {
        {"Wall", "外墙"}, {"Window", "外窗传热"}, {"Window_L", "外窗冷风渗透"}, {"Room_near", "内墙（邻室）"},
        {"Proof", "屋面"}, {"Ground", "地面"}, {"Totel", "总计"}, {"LoadPerM", "热指标 W/m²"}};
    static const std::vector<HeatItem> ac = {
        {"Wall", "外墙"}, {"Window", "外窗传热"}, {"Window_L", "外窗冷风渗透"}, {"Room_near", "内墙（邻室）"},
        {"Proof", "屋面"}, {"Ground", "地面"}, {"Door_home", "新风负荷"}, {"Outdoor", "人员（扣除）"},
        {"Outdoor_L", "灯光（扣除）"}, {"Outdoor_C", "设备（扣除）"}, {"Totel", "总计"}, {"LoadPerM", "热指标 W/m²"}};
    return kind == HeatRunKind::SpaceHeating ? heating : ac;
}

// A null row means this run has no result for the room; returning before the heading avoids a
// title with no table under it.
void heatTable(book::Document& doc, const char* title, HeatRunKind kind, const Row* row) {
    if (!row) return;
    doc.blocks.push_back(book::Heading{title, 2});
    book::Table table{{{"项目", "", 2, Align::Left}, {"热负荷", "W", 2}}, {}, {}};
    for (const auto& item : heatItems(kind)) {
        table.rows.push_back({item.name, fixed(row->real(item.field), 2)});
        // The string_view makes this a comparison of text; two plain const char pointers would be
        // compared by address.
        table.bold.push_back(std::string_view(item.field) == "Totel");
    }
    doc.blocks.push_back(std::move(table));
}

// Prints every row of the heat run it is given, independent of the rooms chosen for the cooling
// part.
void heatSummary(book::Document& doc, const char* title, const std::vector<Row>& rows) {
    if (rows.empty()) return;
    doc.blocks.push_back(book::Heading{title, 2});
    book::Table table{{{"房间编号", "", 1}, {"房间名称", "", 2, Align::Left}, {"室温", "℃", 1}, {"房间面积", "m²", 1},
                       {"总计", "W", 1.3}, {"热指标", "W/m²", 1}},
                      {},
                      {}};
    double area = 0, total = 0;
    for (const auto& row : rows) {
        table.rows.push_back({std::to_string(row.integer("RoomNo")), row.text("RoomName"), fixed(row.real("Room_T"), 1),
                              fixed(row.real("RoomArea"), 1), fixed(row.real("Totel"), 2),
                              fixed(row.real("LoadPerM"), 2)});
        table.bold.push_back(false);
        area += row.real("RoomArea");
        total += row.real("Totel");
    }
    // The last cell is total load over total area, not the mean of the rooms' values: 20 m² with
    // 1000 W and 30 m² with 2100 W give 3100 / 50 = 62.00, while the mean of 50 and 70 would be
    // 60. With no area the cell stays empty.
    table.rows.push_back({"", "合计", "", fixed(area, 1), fixed(total, 2), area > 0 ? fixed(total / area, 2) : ""});
    table.bold.push_back(true);
    doc.blocks.push_back(std::move(table));
}

// The index points into the given vector, which must outlive it and must not be resized. When a
// room number occurs twice, emplace keeps the first row.
std::map<int64_t, const Row*> byRoom(const std::vector<Row>& rows) {
    std::map<int64_t, const Row*> index;
    for (const auto& row : rows) index.emplace(row.integer("RoomNo"), &row);
    return index;
}

// A column that is 0 for every room was not computed by this run (its box was not ticked) or has nothing to add.
void notComputed(book::Document& doc, const std::string& chapter, bool cooled, const std::vector<Row>& heating, const std::vector<Row>& acHeating) {
    doc.blocks.push_back(book::PageBreak{});
    doc.blocks.push_back(book::Heading{chapter + "本次计算未包括的内容", 1});
    std::vector<std::string> lines;
    if (!cooled) lines.push_back("未进行空调冷负荷计算。");
    auto zeroColumns = [&](const std::vector<Row>& rows, HeatRunKind kind, const char* run) {
        // Has to come before the column test: all_of is true for an empty list, so a run that
        // never took place would otherwise be reported once per column.
        if (rows.empty()) {
            lines.push_back(std::string("未进行") + run + "计算。");
            return;
        }
        for (const auto& item : heatItems(kind)) {
            const std::string_view f = item.field;
            // The total and the load per area are results of the other columns, not items one
            // could leave out of a run.
            if (f == "Totel" || f == "LoadPerM") continue;
            if (std::all_of(rows.begin(), rows.end(), [&](const Row& r) { return r.real(item.field) == 0; }))
                lines.push_back(std::string(run) + "：各房间的“" + item.name + "”均为 0（未勾选该项或没有相应的传热面）。");
        }
    };
    zeroColumns(heating, HeatRunKind::SpaceHeating, "采暖热负荷");
    zeroColumns(acHeating, HeatRunKind::AcHeating, "空调热负荷");
    lines.push_back("门的传热和冷风渗透不单独计算（门按所在外墙或外窗输入）。");
    for (auto& line : lines) doc.blocks.push_back(book::Paragraph{"· " + line});
}

}  // namespace

book::Document assembleCalculationBook(const ProjectContext& project, const BreakdownSelection& selection,
                                       const ReportStamp& stamp) {
    const auto system = SystemRecord::read(project.paths.sys);
    const auto heating = readHeatResults(project, HeatRunKind::SpaceHeating);
    const auto acHeating = readHeatResults(project, HeatRunKind::AcHeating);
    const auto surfaces = surfacesByRoom(readSurfaceRows(project.paths.facec));
    const auto heatingOf = byRoom(heating), acHeatingOf = byRoom(acHeating);

    book::Document doc;
    doc.title = "空调负荷计算书";
    titlePage(doc, project, system, stamp);
    designBasis(doc, project, system);
    methodChapter(doc);

    std::vector<const RoomRecord*> rooms;
    // The pointers lead into the selection's own records, so nothing is copied here; the finished
    // document holds only texts and numbers and does not depend on them.
    for (size_t i : selection.chosen) rooms.push_back(&selection.results.rooms[i]);
    buildingSummary(doc, system, rooms);
    heatSummary(doc, "各房间采暖热负荷计算结果", heating);
    heatSummary(doc, "各房间空调热负荷计算结果", acHeating);

    doc.blocks.push_back(book::PageBreak{});
    doc.blocks.push_back(book::Heading{"四、各房间的输入与计算结果", 1});
    for (size_t n = 0; n < rooms.size(); ++n) {
        const RoomRecord& room = *rooms[n];
        // The chapter heading has just opened a new page, so the first room follows it directly
        // and only later rooms break.
        if (n > 0) doc.blocks.push_back(book::PageBreak{});
        doc.blocks.push_back(book::Heading{"房间 " + std::to_string(room.RoomNo) + "  " + room.RoomName, 2});
        doc.blocks.push_back(book::Paragraph{
            "面积 " + fixed(room.RoomArea, 1) + " m²，室内设计温度 " + fixed(room.RoomT, 1) + " ℃，相对湿度 " +
            fixed(room.RoomRH, 0) + " %，新风量 " + fixed(room.FreshAir, 1) + " m³/h；最大冷负荷 " +
            fixed(room.Peak, 1) + " W，出现于 " + std::to_string(room.PeakHour) + " 时，含新风 " +
            fixed(room.PeakWithFreshAir, 1) + " W。"});
        auto it = surfaces.find(room.RoomNo);
        // A room without surface rows passes an empty list, so its input table is appended all the
        // same.
        doc.blocks.push_back(roomInputTable(it == surfaces.end() ? std::vector<SurfaceRow>{} : it->second));
        doc.blocks.push_back(book::Heading{"逐时冷负荷（▲ 为最大值出现时刻）", 2});
        hourlyTable(doc, room);
        doc.blocks.push_back(book::Chart{"房间 " + std::to_string(room.RoomNo) + " 逐时冷负荷", room.Total, room.PeakHour});
        doc.blocks.push_back(book::Heading{"最大冷负荷的构成（" + std::to_string(room.PeakHour) + " 时）", 2});
        // Breakdowns are taken by position among the chosen rooms, not by the index in the full
        // room list: if rooms 2 and 5 are chosen, room 5 uses breakdowns.rooms[1].
        breakdownTable(doc, selection.breakdowns.rooms[n]);
        auto heat = heatingOf.find(room.RoomNo);
        heatTable(doc, "采暖热负荷", HeatRunKind::SpaceHeating, heat == heatingOf.end() ? nullptr : heat->second);
        auto ac = acHeatingOf.find(room.RoomNo);
        heatTable(doc, "空调热负荷", HeatRunKind::AcHeating, ac == acHeatingOf.end() ? nullptr : ac->second);
    }
    // Must run before notComputed, because its answer decides that chapter's number: “六、” after a
    // systems chapter, “五、” when the project has no systems.
    const bool systems = addSystemsChapter(doc, project, "五、空调系统");
    notComputed(doc, systems ? "六、" : "五、", !rooms.empty(), heating, acHeating);
    return doc;
}

}  // namespace qinglan
