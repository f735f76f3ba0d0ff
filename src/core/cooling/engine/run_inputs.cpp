/*
 * Supplies the two preconditions of a run, each reporting its own failure: the building data must
 * pass the shared requirement checks, and the city must have a usable climate row.
 */
#include "cooling/engine/run_inputs.h"

#include <cmath>

#include <fmt/format.h>

#include "params/run_requirements.h"
#include "refdb/climate/station_position.h"
#include "store/table.h"

namespace qinglan {

Result checkSystemRecord(const SystemRecord& sys, Reporter& report) {
    return checkRequirements(buildingRequirements(sys, false), report);
}

std::optional<ClimateValues> findClimate(const std::filesystem::path& wea, const std::string& city,
                                         Reporter& report) {
    for (const Row& row : Table(wea, schemas::wea()).rows()) {
        if (row.text("City") != city) continue;
        // The first matching row decides: if a bulb temperature is empty the search ends here, and
        // a later row of the same city is not tried.
        if (row.isEmpty("Txk") || row.isEmpty("Twx")) {
            report.error("该城市的室外空调计算温度为0，请添加！");
            return std::nullopt;
        }
        ClimateValues c;
        c.Txk = row.real("Txk");
        c.Twx = row.real("Twx");
        c.Txd = row.real("Txd");
        c.Px = row.real("Px");
        // Position fields are stored in another notation and converted here, since the sun angles
        // take decimal degrees.
        c.latitude = decimalDegrees(row.real("Bw"));
        c.longitude = decimalDegrees(row.real("Dj"));
        return c;
    }
    report.error("没有该城市的气象参数,请添加！");
    return std::nullopt;
}


}  // namespace qinglan
