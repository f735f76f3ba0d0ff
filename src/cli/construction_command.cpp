// qtz construction: the U-value calculator from the command line. Layers from
// the outside in, each a material of the materials table by name or a
// conductivity alone; air gaps by their resistance.
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "cli_context.h"
#include "command_registry.h"
#include "refdb/constructions/layer_text.h"
#include "refdb/constructions/wall_compute.h"
#include "refdb/materials/materials.h"
#include "refdb/thermal/type_class.h"
#include "store/catalogue.h"
#include "typed_arguments.h"

namespace qtz {

namespace {

// Layers and air gaps land in two separate lists, which loses their order relative to each other;
// run recovers it from the parse order. The two surface coefficients stay text and go to
// computeWall as typed.
struct ConstructionArguments {
    std::vector<std::string> layers;
    std::vector<std::string> airGaps;
    std::string outer = "18.6";
    std::string inner = "8.7";
    bool json = false;
};

// A row of the layer table as the calculator would hold it; exit code on failure.
int layerRow(const qinglan::LayerText& argument, int number, const std::filesystem::path& materialsFile, qinglan::Row& row,
             TerminalReporter& report) {
    row.set("N", int64_t{number});
    row.set("Hou", argument.thickness).set("K_X", argument.correction);
    // A solid layer has its resistance slot set to zero and is described by thickness and
    // conductivity; an air gap row gets R_a instead.
    row.set("R_a", 0.0);
    // Matches at position 0 only, so a material name that merely contains the prefix is still
    // looked up. For λ=0.81:240 the name part is λ=0.81, and 0.81 is read as the conductivity
    // without opening the materials table.
    if (argument.name.rfind(qinglan::conductivityPrefix, 0) == 0) {
        auto lambda = realArgument(argument.name.substr(qinglan::conductivityPrefix.size()), report);
        if (!lambda) return Usage;
        row.set("K", *lambda);
        return Done;
    }
    auto material = qinglan::findMaterial(materialsFile, argument.name);
    // An unknown name exits with Stopped, while an unreadable conductivity exits with Usage, since
    // that one is a mistake in the argument's form.
    if (!material) {
        report.error("建筑材料库中没有材料“" + argument.name + "”");
        return Stopped;
    }
    row.set("K", material->real("K")).set("Material", argument.name);
    return Done;
}

void print(const qinglan::WallResult& result, bool json) {
    const auto& inertia = result.inertia;
    if (json) {
        nlohmann::ordered_json out;
        out["U"] = result.U;
        // Without inertia the four dependent keys are written as null and not left out, so the
        // object has the same five keys in either case.
        out["D"] = inertia ? nlohmann::ordered_json(inertia->D) : nullptr;
        out["nu"] = inertia ? nlohmann::ordered_json(inertia->nu) : nullptr;
        out["xi"] = inertia ? nlohmann::ordered_json(inertia->xi) : nullptr;
        // typeClass counts from 1 and the name table from 0: class 1 reads element 0.
        out["class"] = inertia ? nlohmann::ordered_json(qinglan::typeClassNames[inertia->typeClass - 1]) : nullptr;
        std::cout << out.dump() << '\n';
        return;
    }
    std::cout << "U = " << qinglan::uValueText(result.U) << '\n';
    if (!inertia) return;
    std::cout << "D = " << qinglan::formatFixed(inertia->D, 2) << '\n'
              << "nu = " << qinglan::formatFixed(inertia->nu, 1) << '\n'
              << "xi = " << qinglan::formatFixed(inertia->xi, 1) << '\n'
              << "class = " << qinglan::typeClassNames[inertia->typeClass - 1] << '\n';
}

int run(const CLI::App& cmd, const ConstructionArguments& args) {
    TerminalReporter report;
    const auto materialsFile = dataContext().data(qinglan::files::materials);
    std::vector<qinglan::Row> rows;
    // Each list has its own cursor, advanced when its option turns up in the parse order. For
    // --layer a --air 0.18 --layer b, row 1 takes layers[0], row 2 airGaps[0] and row 3 layers[1].
    size_t nextLayer = 0, nextGap = 0;
    for (const CLI::Option* option : cmd.parse_order()) {
        qinglan::Row row(qinglan::schemas::K_wall());
        // Numbered from the rows kept so far, so options such as --json in between leave no gap.
        const int number = static_cast<int>(rows.size()) + 1;
        if (option->get_name() == "--air") {
            auto R = realArgument(args.airGaps[nextGap++], report);
            if (!R) return Usage;
            row.set("N", int64_t{number}).set("R_a", *R);
        } else if (option->get_name() == "--layer") {
            const std::string& text = args.layers[nextLayer++];
            auto layer = qinglan::parseLayerText(text);
            if (!layer) {
                report.error("层的写法应为 名称:厚度mm[:修正系数]，而不是 " + text);
                return Usage;
            }
            if (int code = layerRow(*layer, number, materialsFile, row, report); code != Done) return code;
        } else {
            continue;
        }
        rows.push_back(std::move(row));
    }
    auto result = qinglan::computeWall(rows, materialsFile, {args.outer, args.inner}, report);
    if (!result) return Stopped;
    if (!result->inertia) report.warning("热惰性指标未知：" + result->noInertiaReason);
    print(*result, args.json);
    return Done;
}

void setupConstruction(CLI::App& app, int& exitCode) {
    // Static because CLI11 writes into it, and the callback reads it, after this function has
    // returned.
    static ConstructionArguments args;
    auto* cmd = app.add_subcommand("construction", "由各层材料计算围护结构的传热系数、热惰性指标和冷负荷计算类型");
    // Limiting each --layer to one value keeps one parse order entry for each list element, which
    // the cursors in run depend on.
    cmd->add_option("--layer", args.layers, "一层结构，由外向内：材料名称:厚度mm[:导热系数修正系数]，或 λ=导热系数:厚度mm")
        ->allow_extra_args(false);
    cmd->add_option("--air", args.airGaps, "在此位置插入一个空气间层，热阻 R (m²·°C/W)")->allow_extra_args(false);
    cmd->add_option("--outer", args.outer, "外表面放热系数 A1，缺省 18.6");
    cmd->add_option("--inner", args.inner, "内表面放热系数 A2，缺省 8.7");
    cmd->add_flag("--json", args.json, "输出一个 JSON 对象");
    cmd->callback([&exitCode, cmd] { exitCode = run(*cmd, args); });
}

// Constructing this object during static initialization appends the setup to commands(); no other
// line here calls it.
RegisterCommand registerConstruction(setupConstruction);

}  // namespace

}  // namespace qtz
