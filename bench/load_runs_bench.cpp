// The cooling, space-heating and AC heat runs on projects of 1 000, 10 000 and
// 100 000 surface-table rows: 20 rows to a room (the room row and 19 surfaces
// of every kind), 100 rooms to a floor. Every box of the runs is ticked, so
// that every formula runs.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"

using namespace qinglan;
using bench::BenchProject;

namespace {

void CoolingRun(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordingReporter report;
        PlaceChoice place;
        auto results = runCoolingCalculation(project.context, {true}, place, report);
        if (!results || !report.warnings().empty()) state.SkipWithError("the run did not complete cleanly");
        benchmark::DoNotOptimize(results);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void HeatRun(benchmark::State& state, HeatRunKind kind) {
    HeatRunOptions options;
    options.ground = true;
    options.groundCoefficient = "0.45";
    options.infiltration = true;
    options.internalGains = true;
    BenchProject project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordingReporter report;
        auto summary = runHeatLoad(project.context, kind, options, report);
        if (!summary || !report.errors().empty()) state.SkipWithError("the run did not complete");
        benchmark::DoNotOptimize(summary);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

void SpaceHeatingRun(benchmark::State& state) { HeatRun(state, HeatRunKind::SpaceHeating); }
void AcHeatRun(benchmark::State& state) { HeatRun(state, HeatRunKind::AcHeating); }

}  // namespace

BENCHMARK(CoolingRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(SpaceHeatingRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(AcHeatRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
