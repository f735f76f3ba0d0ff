/*
 * Sums the rooms' totals hour by hour and takes the largest hour as the building's load. The
 * figures stay in W and m² until summaryTexts turns them into label texts.
 */
#include "cooling/results/building_summary.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace qinglan {

namespace {

// The first `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        // Steps over a lead byte, then its continuation bytes (10xxxxxx), so the cut never splits
        // a character; a three-byte Chinese character counts as one.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

BuildingSummary summariseBuilding(const std::string& buildingName, double totalArea,
                                  const std::vector<RoomRecord>& rooms) {
    BuildingSummary s;
    s.BuildingName = firstCharacters(buildingName, 20);
    s.TotalArea = totalArea;
    HourlySeries building{};
    for (const auto& room : rooms) {
        for (size_t h = 0; h < 24; ++h) building[h] += room.Total[h];
        // Peaks add up whatever their hour: 100 W at hour 10 and 80 W at hour 15 give 180 W here.
        s.SumOfRoomMaxima += room.Peak;
        s.AirConditionedArea += room.RoomArea;
    }
    s.HourlyMaximum = *std::max_element(building.begin(), building.end());
    // Without area, or with too little to divide by, there is no load per area.
    const double perArea = s.HourlyMaximum / s.AirConditionedArea;
    s.LoadPerArea = s.AirConditionedArea == 0 || !std::isfinite(perArea) ? 0 : perArea;
    return s;
}

SummaryTexts summaryTexts(const BuildingSummary& s) {
    SummaryTexts t;
    t.buildingName = s.BuildingName;
    t.totalArea = formatFixed(s.TotalArea, 0);
    t.airConditionedArea = formatFixed(s.AirConditionedArea, 0);
    t.hourlyMaximum = formatFixed(s.HourlyMaximum / 1000, 2);
    // No area gives a bare "0"; a zero load over a real area gives "0.0".
    t.loadPerArea = s.AirConditionedArea == 0 ? "0" : formatFixed(s.LoadPerArea, 1);
    t.sumOfRoomMaxima = formatFixed(s.SumOfRoomMaxima / 1000, 2);
    return t;
}

}  // namespace qinglan
