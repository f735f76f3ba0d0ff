// qtz solar: incidence angle and irradiance of the design day on a surface.
#include <iostream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "command_registry.h"
#include "cooling/solar/solar_on_surface.h"
#include "typed_arguments.h"

namespace qtz {

namespace {

// Each number is held as typed, so one that will not convert can be quoted back in its message.
// The defaults are texts too and take the same conversion.
struct SolarArguments {
    std::string latitude, longitude, tilt, azimuth;
    std::string clearness = "4";
    std::string ground = "3";
    bool json = false;
};

void print(const qinglan::SurfaceIrradiance& s, bool json) {
    if (json) {
        nlohmann::ordered_json out;
        out["theta"] = s.theta;
        out["direct"] = s.direct;
        out["diffuse"] = s.diffuse;
        std::cout << out.dump() << '\n';
        return;
    }
    std::cout << "hour\ttheta\tdirect\tdiffuse\n";
    // Index 0 holds hour 1, so the rows are numbered 1 to 24.
    for (size_t h = 0; h < 24; ++h)
        std::cout << h + 1 << '\t' << qinglan::formatGeneral(s.theta[h]) << '\t'
                  << qinglan::formatGeneral(s.direct[h]) << '\t' << qinglan::formatGeneral(s.diffuse[h]) << '\n';
}

void setupSolar(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("solar", "设计日(7月21日)逐时太阳入射角、直射和散射辐射强度 (W/m²)");
    // Static because the options keep references to these fields and fill them when the command
    // line is parsed, after this function has returned.
    static SolarArguments args;
    cmd->add_option("LAT", args.latitude, "纬度 (度，北纬为正)")->required();
    cmd->add_option("LON", args.longitude, "经度 (度，东经为正)")->required();
    cmd->add_option("TILT", args.tilt, "倾角 (度，垂直面 90，水平面 0)")->required();
    cmd->add_option("AZIMUTH", args.azimuth, "方位角 (度，由南起，向东为正)")->required();
    cmd->add_option("--clearness", args.clearness, "大气透明度等级 1..6，缺省 4");
    cmd->add_option("--ground", args.ground, "地面类型 1..6，缺省 3");
    cmd->add_flag("--json", args.json, "输出一个 JSON 对象");
    cmd->callback([&exitCode] {
        TerminalReporter report;
        // Set first, so that each early return below leaves a usage error; Done replaces it after
        // the result is printed.
        exitCode = Usage;
        // The arguments are converted one by one, and the first that fails ends the command with
        // its message alone.
        auto latitude = realArgument(args.latitude, report);
        if (!latitude) return;
        auto longitude = realArgument(args.longitude, report);
        if (!longitude) return;
        auto tilt = realArgument(args.tilt, report);
        if (!tilt) return;
        auto azimuth = realArgument(args.azimuth, report);
        if (!azimuth) return;
        auto clearness = integerArgument(args.clearness, report);
        if (!clearness) return;
        auto ground = integerArgument(args.ground, report);
        if (!ground) return;
        // The poles themselves are refused: 90 fails, 89.9 passes.
        if (*latitude <= -90 || *latitude >= 90) {
            report.error(fmt::format("纬度 {} 应在 -90 与 90 度之间", args.latitude));
            return;
        }
        // Clearness and ground go on as whole numbers without a range check here; a failure
        // returned by the calculation is reported and stays a usage error.
        auto sun = qinglan::SolarOnSurface(*clearness, *ground, *latitude, *longitude, *tilt, *azimuth);
        if (!sun) {
            report.error(sun.error());
            return;
        }
        print(*sun, args.json);
        exitCode = Done;
    });
}

RegisterCommand registerSolar(setupSolar);

}  // namespace

}  // namespace qtz
