// qtz psychro dry-rh and qtz psychro dry-wet: the state of moist air, so an
// engineer can check a number by hand.
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "command_registry.h"
#include "psychro/moist_air.h"
#include "typed_arguments.h"

namespace qtz {

namespace {

// The numbers stay text until the command runs, so that realArgument checks and reports them all
// in one way. The default pressure is text too and goes through the same conversion.
struct PsychroArguments {
    std::string first, second;
    std::string pressure = "101325";
    bool json = false;
};

void print(const qinglan::MoistAir& air, bool json) {
    // This one table fixes the names and the order for both forms of output.
    const std::pair<const char*, double> values[] = {{"t", air.t},   {"tw", air.tw}, {"td", air.td},
                                                      {"d", air.d},   {"phi", air.phi}, {"h", air.h},
                                                      {"pv", air.pv}, {"rho", air.rho}};
    if (json) {
        // The ordered type keeps the keys in the order of the table; plain nlohmann::json would
        // sort them by name.
        nlohmann::ordered_json out;
        for (const auto& [name, value] : values) out[name] = value;
        std::cout << out.dump() << '\n';
        return;
    }
    for (const auto& [name, value] : values) std::cout << name << " = " << qinglan::formatGeneral(value) << '\n';
}

// The operation fills the air from its two known values; they stand in the
// state as given.
using Operation = void (*)(qinglan::MoistAir& air, double first, double second);

// Adds one subcommand that turns two known values into a full state. The callback keeps the args
// pointer and runs only after this function has returned, so the caller must pass arguments that
// live as long as the parser.
void addOperation(CLI::App& parent, int& exitCode, PsychroArguments* args, const char* name, const char* help,
                  const char* secondName, const char* secondHelp, Operation operation) {
    auto* cmd = parent.add_subcommand(name, help);
    cmd->add_option("T", args->first, "干球温度 t (°C)")->required();
    cmd->add_option(secondName, args->second, secondHelp)->required();
    cmd->add_option("--pressure", args->pressure, "大气压力 (Pa)，缺省 101325");
    cmd->add_flag("--json", args->json, "输出一个 JSON 对象");
    cmd->callback([&exitCode, args, operation] {
        TerminalReporter report;
        auto first = realArgument(args->first, report);
        // Each conversion runs only if the one before succeeded, so just the first bad number is
        // reported. A value in pressure therefore proves that first and second hold values too,
        // and the one test below covers all three.
        auto second = first ? realArgument(args->second, report) : std::nullopt;
        auto pressure = second ? realArgument(args->pressure, report) : std::nullopt;
        if (!pressure) {
            exitCode = Usage;
            return;
        }
        // Text such as "0" or "-5" converts well but is no pressure, so it counts as wrong usage
        // before any state is computed.
        if (*pressure <= 0) {
            report.error("大气压力必须大于0");
            exitCode = Usage;
            return;
        }
        qinglan::MoistAir air(qinglan::psychrometerCoefficient, *pressure, report);
        operation(air, *first, *second);
        print(air, args->json);
        exitCode = Done;
    });
}

void setupPsychro(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("psychro", "湿空气状态参数 (A = 0.0006725)");
    cmd->require_subcommand(1);
    // Static for the callbacks, and one set for each operation so that their options do not share
    // storage.
    static PsychroArguments dryRh, dryWet;
    addOperation(*cmd, exitCode, &dryRh, "dry-rh", "由干球温度和相对湿度求状态", "PHI", "相对湿度 φ (%)",
                 [](qinglan::MoistAir& air, double t, double phi) {
                     air.t = t;
                     air.StateFromDryRH(t, phi);
                 });
    addOperation(*cmd, exitCode, &dryWet, "dry-wet", "由干球温度和湿球温度求状态", "TW", "湿球温度 tw (°C)",
                 [](qinglan::MoistAir& air, double t, double tw) {
                     air.t = t;
                     air.tw = tw;
                     air.StateFromDryWet(t, tw);
                 });
}

RegisterCommand registerPsychro(setupPsychro);

}  // namespace

}  // namespace qtz
