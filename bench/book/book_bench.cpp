// The calculation book of the benchmarks' project at 500 and 5 000 rooms
// (every surface kind in every room, cooled and both heat loads computed),
// written anew at every iteration: the content read and assembled, laid out
// and drawn into the PDF file.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <QGuiApplication>

#include "../bench_project.h"
#include "book/calculation_book.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"

using namespace qinglan;

namespace {

struct ComputedProject : bench::BenchProject {
    explicit ComputedProject(int rooms) : BenchProject(rooms * bench::rowsPerRoom) {
        RecordingReporter report;
        PlaceChoice place;
        if (!runCoolingCalculation(context, {true}, place, report) ||
            !runHeatLoad(context, HeatRunKind::SpaceHeating, HeatRunOptions{}, report) ||
            !runHeatLoad(context, HeatRunKind::AcHeating, HeatRunOptions{}, report))
            throw std::runtime_error("a run did not complete");
    }
};

ComputedProject& project(int rooms) {
    static std::map<int, std::unique_ptr<ComputedProject>> made;
    auto& p = made[rooms];
    if (!p) p = std::make_unique<ComputedProject>(rooms);
    return *p;
}

void Book(benchmark::State& state) {
    auto& p = project(int(state.range(0)));
    ReportRequest request;
    request.file = (p.dir / "book.pdf").string();
    for (auto _ : state) {
        RecordingReporter report;  // answers Yes to the overwrite question
        if (!book::writeCalculationBook(p.context, request, report)) state.SkipWithError("the book stopped");
    }
    state.counters["rooms"] = double(state.range(0));
}

}  // namespace

BENCHMARK(Book)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
