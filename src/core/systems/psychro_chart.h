// The psychrometric chart (焓湿图) of a system's process as plain lines and
// marks, drawn by the dialog's widget, the book and the SVG file alike.
// Abscissa the humidity ratio d (g/kg); ordinate h − 2.501·d (kJ/kg), on which
// every isotherm is a straight line rising a little with d (1.01·t + 1.84·t·d/1000)
// and every line of equal enthalpy a straight line falling at 2.501 per g/kg.
#pragma once

#include <string>
#include <vector>

#include "systems/system_process.h"

namespace qinglan {

struct ChartXY {
    double x;  // d, g/kg
    double y;  // h − 2.501·d, kJ/kg
};

enum class ChartLineKind { DryBulb, Moisture, RelativeHumidity, Saturation, Enthalpy, Process };

struct ChartLine {
    ChartLineKind kind;
    std::string label;  // "25℃", "10g/kg", "60%", "50kJ/kg"; empty for a process line
    std::vector<ChartXY> points;
};

struct ChartMark {
    std::string name;   // "N", or "L/O" where two points coincide
    std::string label;  // the name with t, d, h and φ
    ChartXY at;
};

struct PsychroChart {
    double B = 0;  // Pa
    double xMax = 30, yMin = 0, yMax = 50;
    std::vector<ChartLine> lines;  // grid first, process last
    std::vector<ChartMark> marks;
    std::string title;
};

ChartXY chartPosition(double t, double d);  // d in kg/kg

// The chart at pressure B with the system's states and its process lines
// (the ε line, mixing, cooling, fan and reheat); the grid alone when the
// system has no states.
PsychroChart psychroChart(const SystemResult& system, double B);

// The chart as an SVG document of the given size in pixels.
std::string chartSvg(const PsychroChart& chart, int width, int height);

}  // namespace qinglan
