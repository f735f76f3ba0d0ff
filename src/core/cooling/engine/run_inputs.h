// What a cooling run checks before it computes anything: the building data of
// the system parameter record and the climate row of the project's city.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/reporter.h"
#include "params/system_record.h"

namespace qinglan {

// The checks in their order; the first failure is reported.
Result checkSystemRecord(const SystemRecord& sys, Reporter& report);
struct ClimateValues {
    double Txk = 0;        // summer air-conditioning dry bulb, °C
    double Twx = 0;        // summer wet bulb, °C
    double Txd = 0;        // summer daily mean, °C
    double Px = 0;         // summer atmospheric pressure, hPa
    double latitude = 0;   // decimal degrees
    double longitude = 0;  // decimal degrees
};

// The first row of the climate table whose `City` equals `city`; the province
// is not compared. A dry or wet bulb is missing only when its field is empty:
// a stored 0 is a temperature like any other. Throws StoreError.
std::optional<ClimateValues> findClimate(const std::filesystem::path& wea, const std::string& city,
                                         Reporter& report);

}  // namespace qinglan
