/*
 * Renders the generated tables as Markdown for the documentation. markdownTables strings the
 * sections together, and each helper returns one table as text from the GeneratedTables it is
 * given, working out only the comparison figures itself. Orientations and type classes are counted
 * from 1 in the loops and from 0 in the arrays, hence the many "- 1". The helpers keep no state.
 */
#include "markdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "refdb/thermal/approximate.h"
#include "refdb/thermal/harmonic.h"
#include "surfaces/directions.h"
#include "printed_tables.h"
#include "table_basis.h"
#include "type_constructions.h"

namespace qinglan::cltd {

namespace {

// The last code stands for the roof and is handled here; the others must be known to
// directionOfCode, whose result is dereferenced unchecked.
std::string orientationName(int o) { return o == orientationCount ? "屋面" : std::string(directionOfCode(o)->name); }

// Begins with its own "|". Tables with leading columns of their own drop it by substr(1), as it
// would otherwise open an empty column.
std::string orientationHeader() {
    std::string line = "|";
    for (int o = 1; o <= orientationCount; ++o) line += fmt::format(" {} |", orientationName(o));
    return line;
}

// The last column derives the class from D again, next to the class the row stands for, so a
// construction that falls into another class shows up. The heading spells out 8.7 where the value
// uses construction.alphaIn; keep the two alike.
std::string constructionTable(const Representatives& representatives) {
    std::string out =
        "| 类型 | 构造（由外向内，mm） | D | K | f₁ | 延迟 h | f₂ | ν | 8.7/(K·ν) | ξ h | 按 D 的类型 |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (int c = 1; c <= typeClassCount; ++c) {
        const auto& [name, construction] = representatives[c - 1];
        const double K = uValue(construction);
        const double nu = decrementFactor(construction);
        const auto first = harmonicResponse(construction, 1);
        const auto second = harmonicResponse(construction, 2);
        const double D = thermalInertia(construction);
        out += fmt::format("| {} | {} | {:.2f} | {:.3f} | {:.3f} | {:.1f} | {:.3f} | {:.1f} | {:.3f} | {:.1f} | {} |\n",
                           typeClassNames[c - 1], name, D, K, first.decrement, first.timeShift, second.decrement, nu,
                           construction.alphaIn / (K * nu), timeLag(construction),
                           typeClassNames[typeClassForInertia(D) - 1]);
    }
    return out;
}

std::string irradianceTable(const Site& reference, const SolarScaling& solar) {
    std::string out = "| 朝向 | 模型 | 教科书（北纬 40°） | 系数 |\n|---|---|---|---|\n";
    for (int o = 1; o <= orientationCount; ++o) {
        // The dash stays for an orientation the textbook has no value for.
        std::string textbook = "—";
        for (const auto& [orientation, mean] : textbookIrradiance)
            if (orientation == o) textbook = fmt::format("{:.0f}", mean);
        out += fmt::format("| {} | {:.1f} | {} | {:.3f} |\n", orientationName(o),
                           dailyMean(irradiance(reference, o)), textbook, solar.orientation[o - 1]);
    }
    return out;
}

std::string calibrationTable(const GeneratedTables& g) {
    // Same air and orientation factors as the printed basis with the calibration set to 1, so the
    // two columns differ by the calibration alone.
    const SolAirBasis uncalibrated{g.printedBasis.air, {g.solar.orientation, 1.0}};
    std::string out = fmt::format("校准系数 c = {:.4f}（吸收太阳辐射项 ρ·s·I/α_w 乘以 c）。\n\n", g.solar.calibration);
    out += "| 朝向 | 印刷表日平均 | 未校准 | 校准后 | 残差 |\n|---|---|---|---|---|\n";
    for (const auto& [o, byLabel] : printedClassTwoWalls) {
        // Taken straight from the printed labels: moving the hours around doesn't change a mean.
        const double printed = dailyMean(byLabel);
        const double calibrated = dailyMean(solAirTemperatures(g.reference, g.printedBasis, o));
        out += fmt::format("| {} | {:.2f} | {:.2f} | {:.2f} | {:+.2f} |\n", orientationName(o), printed,
                           dailyMean(solAirTemperatures(g.reference, uncalibrated, o)), calibrated,
                           calibrated - printed);
    }
    return out;
}

std::string firstHarmonicTable(const GeneratedTables& g) {
    std::string out = "| 朝向 | f₁ | 延迟 h |\n|---|---|---|\n";
    auto row = [&out](const std::string& what, const FirstHarmonic& f) {
        out += fmt::format("| {} | {:.3f} | {:.2f} |\n", what, f.decrement(), f.lag());
    };
    for (const auto& wall : printedClassTwoWalls)
        row("印刷表 " + orientationName(wall.orientation),
            printedFirstHarmonic(g.reference, g.printedBasis, wall.orientation));
    row("印刷表 四个朝向（最小二乘）", g.printedClassTwo);
    // Index 1 is class Ⅱ, the one fitted to the ratio in the row above.
    const auto& [name, construction] = g.representatives[1];
    row("代表构造 " + name, firstHarmonicOf(construction));
    return out;
}

// Lists each hour that reaches the maximum, so a tie at indices 19 and 20 gives "20、21". Exact
// comparison works because top is an element of the same series.
std::string hoursOfMaximum(const HourlySeries& t) {
    const double top = *std::max_element(t.begin(), t.end());
    std::string out;
    for (int h = 1; h <= 24; ++h)
        if (t[h - 1] == top) out += (out.empty() ? "" : "、") + std::to_string(h);
    return out;
}

// The shipped class Ⅱ tables against the printed ones, hour by hour at the
// printed labels; the shape is the RMS of the difference of the mean-free series.
std::string printedComparisonTable(const SiteTables& tables) {
    std::string out =
        "| 朝向 | 印刷表日平均 | Ⅱ型日平均 | 差 | 形状均方根差 | 印刷表最高时刻 | Ⅱ型最高时刻 |\n"
        "|---|---|---|---|---|---|---|\n";
    for (const auto& [o, byLabel] : printedClassTwoWalls) {
        const HourlySeries printed = inProgramHours(byLabel);
        HourlySeries ours;
        // Rounded as in the shipped table, so that means and hours of maximum, ties included, are
        // those of the published values.
        for (int h = 0; h < 24; ++h) ours[h] = tenth(tables[1][o - 1][h]);
        const double dp = dailyMean(printed), d = dailyMean(ours);
        double squares = 0;
        // Each series loses its own mean first, so a constant offset counts only in the difference
        // column: ours 0.5 higher at every hour gives +0.50 there and a shape of 0.00.
        for (int h = 0; h < 24; ++h) squares += std::pow((ours[h] - d) - (printed[h] - dp), 2);
        out += fmt::format("| {} | {:.2f} | {:.2f} | {:+.2f} | {:.2f} | {} | {} |\n", orientationName(o), dp, d,
                           d - dp, std::sqrt(squares / 24), hoursOfMaximum(printed), hoursOfMaximum(ours));
    }
    return out;
}

std::string solAirTable(const Site& reference, const SolAirBasis& basis) {
    std::string out = "| 时刻 | 室外气温 |" + orientationHeader().substr(1) + "\n|---|---|";
    for (int o = 1; o <= orientationCount; ++o) out += "---|";
    out += "\n";
    // The series are computed per orientation but printed per hour, so all of them are needed
    // before the first row.
    std::array<HourlySeries, orientationCount> solAir;
    for (int o = 1; o <= orientationCount; ++o) solAir[o - 1] = solAirTemperatures(reference, basis, o);
    for (int h = 0; h < 24; ++h) {
        out += fmt::format("| {} | {:.1f} |", h + 1, basis.air[h]);
        for (const auto& t : solAir) out += fmt::format(" {:.1f} |", t[h]);
        out += "\n";
    }
    out += fmt::format("| 平均 | {:.2f} |", dailyMean(basis.air));
    for (const auto& t : solAir) out += fmt::format(" {:.2f} |", dailyMean(t));
    return out + "\n";
}

std::string classTable(const SiteTables& tables, int c) {
    std::string out = fmt::format("#### {}型\n\n| 时刻 |", typeClassNames[c - 1]) + orientationHeader().substr(1) + "\n|---|";
    for (int o = 1; o <= orientationCount; ++o) out += "---|";
    out += "\n";
    for (int h = 0; h < 24; ++h) {
        out += fmt::format("| {} |", h + 1);
        for (int o = 1; o <= orientationCount; ++o) out += fmt::format(" {:.1f} |", tenth(tables[c - 1][o - 1][h]));
        out += "\n";
    }
    out += "| 平均 |";
    for (int o = 1; o <= orientationCount; ++o) {
        double sum = 0;
        // Averages the rounded values, so a reader who averages the printed column gets the same
        // figure.
        for (double v : tables[c - 1][o - 1]) sum += tenth(v);
        out += fmt::format(" {:.1f} |", sum / 24);
    }
    out += "\n| 最大 |";
    for (int o = 1; o <= orientationCount; ++o) {
        const auto& t = tables[c - 1][o - 1];
        out += fmt::format(" {:.1f} |", tenth(*std::max_element(t.begin(), t.end())));
    }
    return out + "\n\n";
}

// Needs one correction per site in the same order, as both are read by the same index. The values
// of a group share one cell, which makes 8 columns however many orientations there are.
std::string correctionTable(const std::vector<Site>& sites, const std::vector<Correction>& corrections) {
    std::string out = "| 地点 | 气象站 | Txk | Txd | 纬度 | 经度 | Ⅰ-Ⅳ型:";
    for (int o = 1; o <= orientationCount; ++o) out += fmt::format(" {}", orientationName(o));
    out += " | Ⅴ-Ⅵ型:";
    for (int o = 1; o <= orientationCount; ++o) out += fmt::format(" {}", orientationName(o));
    out += " |\n|---|---|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < sites.size(); ++i) {
        const Site& s = sites[i];
        out += fmt::format("| {} | {} | {:.1f} | {:.1f} | {:.2f} | {:.2f} |", s.name, s.station, s.Txk, s.Txd,
                           s.latitude, s.longitude);
        // The order of the two groups must follow the heading, Ⅰ-Ⅳ before Ⅴ-Ⅵ.
        for (const auto* group : {&corrections[i].classes1to4, &corrections[i].classes5to6}) {
            for (double v : *group) out += fmt::format(" {:.0f}", v);
            out += " |";
        }
        out += "\n";
    }
    return out;
}

// A distance above 0 marks a place that borrows another place's station; the others are left out,
// and with none the result is empty.
std::string nearestStations(const std::vector<Site>& sites) {
    std::string out;
    for (const Site& s : sites)
        if (s.distanceKm > 0)
            out += fmt::format("- {}（{:.2f}° N, {:.2f}° E）：{}，{:.0f} km，Txk {:.1f} °C，Txd {:.1f} °C\n", s.name,
                               s.latitude, s.longitude, s.station, s.distanceKm, s.Txk, s.Txd);
    return out;
}

}  // namespace

std::string markdownTables(const GeneratedTables& g) {
    std::string out = "<!-- generated by qinglan-cltd --markdown -->\n\n### 各类型的代表构造与谐波特性\n\n";
    out += constructionTable(g.representatives);
    out += "\n### Ⅱ型代表构造的拟合：一次谐波的衰减与延迟（相对于综合温度）\n\n" + firstHarmonicTable(g);
    out += "\n### 北京7月太阳总辐射照度的日平均值（W/m²）与辐射系数\n\n" + irradianceTable(g.reference, g.solar);
    out += "\n### 吸收太阳辐射项的校准（综合温度日平均值，°C）\n\n" + calibrationTable(g);
    out += "\n### 北京冷负荷计算温度所用的室外气温与综合温度（°C）\n\n" + solAirTable(g.reference, g.printedBasis);
    out += "\n### Ⅱ型与印刷表的比较（程序时刻 h 对印刷表标为 h mod 24 时的值）\n\n" + printedComparisonTable(g.tables);
    out += "\n### 北京的冷负荷计算温度 t_l（°C，wall_t.dat）\n\n";
    // Each class table ends with a blank line, which is why the heading after this loop starts
    // without a line break of its own.
    for (int c = 1; c <= typeClassCount; ++c) out += classTable(g.tables, c);
    out += "### 地点修正值（0.1 °C，Place_t.dat）\n\n" + correctionTable(g.sites, g.corrections);
    out += "\n### 无气象数据的地点所取的气象站\n\n" + nearestStations(g.sites);
    return out;
}

}  // namespace qinglan::cltd
