/*
 * Builds a chart as plain data and then turns that data into SVG text. psychroChart lays down the
 * grid first, then joins the system's states by the pairs processLines names, and last adds the
 * marks, widening the axis limits where a state lies outside them. Both steps share chartPosition
 * for their coordinates, so temperatures and humidity ratios pass through it before they become a
 * line or a mark. chartSvg reads only the finished chart and scales it to pixels, which is why the
 * limits must be final by then.
 */
#include "systems/psychro_chart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "psychro/air_relations.h"
#include "base/numbers.h"

namespace qinglan {

namespace {

constexpr double tLow = 0, tHigh = 45;  // °C, the summer chart's range

ChartLine line(ChartLineKind kind, std::string label, std::vector<ChartXY> points) {
    return {kind, std::move(label), std::move(points)};
}

// The air of relative humidity φ from tLow to tHigh, within the chart's width.
std::vector<ChartXY> humidityCurve(double phi, double B, double xMax) {
    std::vector<ChartXY> points;
    for (double t = tLow; t <= tHigh + 1e-9; t += 0.5) {
        const double d = HumidityRatio(SatPressure(t) * phi / 100, B);
        if (d * 1000 > xMax) {
            // Ends on the chart's right edge.
            double lo = t - 0.5, hi = t;
            // Bisects the last half kelvin: lo stays within the width and hi beyond it, so lo ends
            // at the temperature where the curve meets the edge.
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                (HumidityRatio(SatPressure(mid) * phi / 100, B) * 1000 > xMax ? hi : lo) = mid;
            }
            points.push_back(chartPosition(lo, xMax / 1000));
            break;
        }
        points.push_back(chartPosition(t, d));
    }
    return points;
}

// Inverts the saturation curve by bisection between -50 and 100 °C, relying on the saturated
// humidity ratio rising with temperature. A d of 0 ends at the lower bound.
double saturationTemperature(double d, double B) {
    double lo = -50, hi = 100;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (HumidityRatio(SatPressure(mid), B) > d ? hi : lo) = mid;
    }
    return lo;
}

// Draws to the width c.xMax has on entry. Straight lines need just their two end points in these
// coordinates; the humidity curves are sampled.
void grid(PsychroChart& c, double B) {
    for (double t = tLow; t <= tHigh; t += 5) {
        // An isotherm ends at saturation or at the right edge, whichever comes first. At 45 °C and
        // sea-level pressure saturated air holds about 65 g/kg, so with a width of 30 the edge
        // decides.
        const double dSat = std::min(HumidityRatio(SatPressure(t), B), c.xMax / 1000);
        c.lines.push_back(line(ChartLineKind::DryBulb, formatGeneral(t) + "℃", {chartPosition(t, 0), chartPosition(t, dSat)}));
    }
    for (double d = 2; d <= c.xMax; d += 2) {
        // For a small d, such as 2 g/kg at sea-level pressure, saturation lies below 0 °C, and the
        // line then starts at tLow.
        const double tSat = std::max(tLow, saturationTemperature(d / 1000, B));
        // The saturation temperature rises with d, so no later line would fit either.
        if (tSat >= tHigh) break;
        c.lines.push_back(line(ChartLineKind::Moisture, formatGeneral(d) + "g/kg",
                               {chartPosition(tSat, d / 1000), chartPosition(tHigh, d / 1000)}));
    }
    for (double phi = 10; phi < 100; phi += 10)
        c.lines.push_back(line(ChartLineKind::RelativeHumidity, formatGeneral(phi) + "%", humidityCurve(phi, B, c.xMax)));
    c.lines.push_back(line(ChartLineKind::Saturation, "100%", humidityCurve(100, B, c.xMax)));
    for (double h = 10; h <= 130; h += 10) {
        // From the saturation curve (or the 0 ℃ line) up to d = 0 (or the 45 ℃ line).
        double lo = tLow, hi = tHigh;
        // Finds the temperature at which saturated air has enthalpy h.
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (Enthalpy(mid, HumidityRatio(SatPressure(mid), B)) > h ? hi : lo) = mid;
        }
        double dStart = std::min(HumidityRatio(SatPressure(lo), B), c.xMax / 1000);
        // When saturated air at 0 °C already holds more than h, the line starts on the 0 °C
        // isotherm, where h = 2501·d: for h = 10, d is about 0.0040 kg/kg.
        if (Enthalpy(tLow, HumidityRatio(SatPressure(tLow), B)) > h) dStart = h / latentHeatAtZero;
        const double tStart = DryBulbOfEnthalpy(h, dStart);
        // The start may be too warm once d is cut at the edge: with d = 0.030, h = 130 gives about
        // 51.6 °C and is skipped, while h = 120 gives about 42.2 °C and is drawn.
        if (tStart > tHigh) continue;
        // Dry air of enthalpy h has t = h/1.01. For h = 40 that is 39.6 °C and the line ends at d
        // = 0; for h = 50 it is 49.5 °C, so the line stops at 45 °C with d = 4.55/2583.8, about
        // 0.0018 kg/kg.
        const double tEnd = std::min(tHigh, h / dryAirSpecificHeat);
        const double dEnd = std::max(0.0, (h - dryAirSpecificHeat * tEnd) / (vapourSpecificHeat * tEnd + latentHeatAtZero));
        c.lines.push_back(line(ChartLineKind::Enthalpy, formatGeneral(h) + "kJ/kg",
                               {chartPosition(tStart, dStart), chartPosition(tEnd, dEnd)}));
    }
}

// The lines between the states, in the order the air goes through them.
std::vector<std::pair<const char*, const char*>> processLines(SystemType type) {
    // The names must equal those in SystemResult's states, since psychroChart looks each one up
    // and drops a pair when either end is absent.
    switch (type) {
        case SystemType::PrimaryReturn: return {{"W", "C"}, {"N", "C"}, {"C", "L"}, {"L", "O"}, {"O", "N"}};
        case SystemType::OutdoorAir: return {{"W", "L"}, {"L", "O"}, {"O", "N"}};
        case SystemType::FanCoil: return {{"W", "L"}, {"L", "L_x"}, {"W", "L_x"}, {"L_x", "N"}};
    }
    return {};
}

// Works character by character, so the ampersand of a replacement is not escaped again. Needed
// because titles hold the system name as typed.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else if (ch == '"') out += "&quot;";
        else out += ch;
    }
    return out;
}

std::string markLabel(const std::string& name, const AirPoint& p) {
    return fmt::format("{} {}℃ {}g/kg {}kJ/kg {}%", name, formatFixed(p.t, 1), formatFixed(p.d * 1000, 2),
                       formatFixed(p.h, 1), formatFixed(p.phi, 0));
}

}  // namespace

// Subtracting 2501·d from the enthalpy leaves 1.01·t + 1.84·t·d. Air at 25 °C and 0.010 kg/kg
// lands at x = 10, y = 25.25 + 0.46 = 25.71.
ChartXY chartPosition(double t, double d) {
    return {d * 1000, dryAirSpecificHeat * t + vapourSpecificHeat * t * d};
}

PsychroChart psychroChart(const SystemResult& s, double B) {
    PsychroChart c;
    c.B = B;
    c.title = fmt::format("焓湿图  系统“{}”  大气压力 {} Pa", s.system.name, formatFixed(B, 0));
    // The top is the hottest isotherm at the right edge: 45.45 + 2.48 = 47.93 for a width of 30.
    c.yMax = chartPosition(tHigh, c.xMax / 1000).y;
    grid(c, B);
    for (const auto& [from, to] : processLines(s.system.type)) {
        const AirPoint* a = s.state(from);
        const AirPoint* b = s.state(to);
        if (a && b) c.lines.push_back(line(ChartLineKind::Process, "", {chartPosition(a->t, a->d), chartPosition(b->t, b->d)}));
    }
    for (const auto& p : s.states) {
        const ChartXY at = chartPosition(p.air.t, p.air.d);
        // States at one position share a mark with joined names, so their labels do not print over
        // each other.
        auto same = std::find_if(c.marks.begin(), c.marks.end(), [&](const ChartMark& m) {
            return std::fabs(m.at.x - at.x) < 1e-6 && std::fabs(m.at.y - at.y) < 1e-6;
        });
        if (same != c.marks.end()) {
            same->name += "/" + p.name;
            same->label = markLabel(same->name, p.air);
            continue;
        }
        c.marks.push_back({p.name, markLabel(p.name, p.air), at});
        // The limits only ever grow, leaving a margin around each state.
        c.yMin = std::min(c.yMin, at.y - 2);
        c.yMax = std::max(c.yMax, at.y + 2);
        c.xMax = std::max(c.xMax, at.x + 1);
    }
    return c;
}

std::string chartSvg(const PsychroChart& c, int width, int height) {
    const double left = 50, right = 20, top = 40, bottom = 40;
    // SVG's y axis points down, hence the subtraction from the height. For a width of 800, x = 15
    // of 30 falls at 50 + 0.5·730 = 415. Needs xMax > 0 and yMax > yMin.
    auto px = [&](const ChartXY& p) {
        return std::pair{left + p.x / c.xMax * (width - left - right),
                         height - bottom - (p.y - c.yMin) / (c.yMax - c.yMin) * (height - top - bottom)};
    };
    auto colour = [](ChartLineKind k) {
        switch (k) {
            case ChartLineKind::DryBulb: return "#c05050";
            case ChartLineKind::Moisture: return "#5070c0";
            case ChartLineKind::RelativeHumidity: return "#50a050";
            case ChartLineKind::Saturation: return "#207020";
            case ChartLineKind::Enthalpy: return "#a0a0a0";
            case ChartLineKind::Process: return "#000000";
        }
        return "#000000";
    };
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"20\" font-size=\"14\">{3}</text>\n",
        width, height, left, xmlEscaped(c.title));
    for (const auto& l : c.lines) {
        std::string points;
        for (const auto& p : l.points) {
            auto [x, y] = px(p);
            points += fmt::format("{:.1f},{:.1f} ", x, y);
        }
        const bool process = l.kind == ChartLineKind::Process;
        svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" points=\"{}\"/>\n", colour(l.kind),
                           process ? 2 : (l.kind == ChartLineKind::Saturation ? 1.5 : 0.6), points);
        if (!l.label.empty() && !l.points.empty()) {
            // Moisture lines and humidity curves carry their label at the last point, the others
            // at the first.
            auto [x, y] = px(l.kind == ChartLineKind::Moisture ? l.points.back() : l.points.front());
            if (l.kind == ChartLineKind::RelativeHumidity || l.kind == ChartLineKind::Saturation)
                std::tie(x, y) = px(l.points.back());
            svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"{}\" font-size=\"9\">{}</text>\n", x + 2, y - 2,
                               colour(l.kind), xmlEscaped(l.label));
        }
    }
    // A label that would cover an earlier one goes to the left of its point,
    // or else down below the others; labels are about 13 px high and 260 px wide.
    std::vector<std::pair<double, double>> labels;  // left end and baseline of each label
    auto covers = [&](double x, double baseline) {
        return std::any_of(labels.begin(), labels.end(), [&](const auto& l) {
            return std::fabs(l.first - x) < 260 && std::fabs(l.second - baseline) < 13;
        });
    };
    for (const auto& m : c.marks) {
        auto [x, y] = px(m.at);
        double left = x + 6, baseline = y + 4;  // level with its point
        // 266 is the label width of 260 plus the same gap of 6 on the other side of the point.
        if (covers(left, baseline) && !covers(x - 266, baseline)) left = x - 266;
        while (covers(left, baseline)) baseline += 13;
        labels.push_back({left, baseline});
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.5\" fill=\"#d00000\"/>\n"
                           "<text x=\"{:.1f}\" y=\"{:.1f}\" fill=\"#000000\">{}</text>\n",
                           x, y, left, baseline, xmlEscaped(m.label));
    }
    svg += fmt::format("<text x=\"{}\" y=\"{}\">d (g/kg)</text>\n</svg>\n", width - right - 50, height - 10);
    return svg;
}

}  // namespace qinglan
