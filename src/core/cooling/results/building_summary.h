// The building summary a cooling run shows beside its result grid.
#pragma once

#include <string>
#include <vector>

#include "cooling/results/room_record.h"

namespace qinglan {

struct BuildingSummary {
    std::string BuildingName;        // first 20 characters of the project's building name
    double TotalArea = 0;            // m², as entered
    double AirConditionedArea = 0;   // m², sum of the room areas
    double HourlyMaximum = 0;        // W, largest hour of the building's summed hourly totals
    double SumOfRoomMaxima = 0;      // W, sum of the rooms' peaks
    double LoadPerArea = 0;          // W/m², HourlyMaximum / AirConditionedArea; 0 without area
};

BuildingSummary summariseBuilding(const std::string& buildingName, double totalArea,
                                  const std::vector<RoomRecord>& rooms);

// The label texts: areas whole, kW with two decimals, W/m² with one decimal.
struct SummaryTexts {
    std::string buildingName, totalArea, airConditionedArea, hourlyMaximum, loadPerArea, sumOfRoomMaxima;
};
SummaryTexts summaryTexts(const BuildingSummary& summary);

}  // namespace qinglan
