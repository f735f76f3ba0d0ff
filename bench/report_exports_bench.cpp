// The exports of the cooling results on a project of 100 000 surface-table
// rows (5 000 rooms): the hourly spreadsheet, the room-result text report and
// the hourly text report, each written anew at every iteration.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/engine/cooling_run.h"
#include "reports/cooling_spreadsheets.h"
#include "reports/cooling_text_report.h"

using namespace qinglan;

namespace {

// One project, computed once, for every export.
struct ComputedProject : bench::BenchProject {
    ComputedProject() : BenchProject(100000) {
        RecordingReporter report;
        PlaceChoice place;
        if (!runCoolingCalculation(context, {true}, place, report)) throw std::runtime_error("the run did not complete");
    }
    ReportRequest request(const char* name) const {
        ReportRequest r;
        r.file = (dir / name).string();
        return r;
    }
};

ComputedProject& project() {
    static ComputedProject p;
    return p;
}

template <class Write>
void exportEvery(benchmark::State& state, const char* name, Write write) {
    auto& p = project();
    const auto request = p.request(name);
    for (auto _ : state) {
        RecordingReporter report;  // answers Yes to the overwrite question
        if (!write(p.context, request, report)) state.SkipWithError("the export stopped");
    }
}

void HourlySpreadsheet(benchmark::State& state) {
    exportEvery(state, "hourly.xlsx", [](auto& context, auto& request, auto& report) {
        return writeHourlySheet(context, request, true, report);
    });
}

void RoomResultsText(benchmark::State& state) {
    exportEvery(state, "rooms.txt", [](auto& context, auto& request, auto& report) {
        return writeCoolingTextReport(context, request, {false, false, "55"}, report);
    });
}

void HourlyText(benchmark::State& state) {
    exportEvery(state, "hourly.txt", [](auto& context, auto& request, auto& report) {
        return writeCoolingTextReport(context, request, {true, true, "55"}, report);
    });
}

}  // namespace

BENCHMARK(HourlySpreadsheet)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RoomResultsText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(HourlyText)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
