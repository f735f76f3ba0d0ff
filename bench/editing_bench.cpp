// Editing whole buildings: a 400-row floor copied to 20 floors (8 000 new
// rows), a batch change of the windows and a rotation of a 100 000-row table.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "store/catalogue.h"
#include "surfaces/editing/batch_change.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/rotation.h"

using namespace qinglan;
using bench::BenchProject;

namespace {

void CopyFloor(benchmark::State& state) {
    BenchProject project(400);  // 20 rooms of floor 1
    const auto& c = project.context;
    for (auto _ : state) {
        RecordingReporter report;  // answers Yes: from the second copy on, floors 2 to 21 are replaced
        auto outcome = copyRooms(c.paths.facec, c.data(files::copyScratch), {CopyMode::Floor, "1", "2", "21"}, report);
        if (!outcome.done || outcome.rows != 8000) state.SkipWithError("the copy did not complete");
    }
}

// Type, width and height of every window over all rooms: three fields and the derived K2 and K3.
void ChangeWindows(benchmark::State& state) {
    BenchProject project(100000);
    const auto& c = project.context;
    const ChangeRequest request{{}, false, {{"Type1", "双层钢窗", ""}, {"Width", "1.8", ""}, {"Height", "1.5", ""}}};
    for (auto _ : state) {
        RecordingReporter report;
        auto outcome = changeSurfaces(c.paths.facec, c.paths.prg, *findChangeKind("window"), request, report);
        if (!outcome.done || outcome.changed != 15000) state.SkipWithError("the change did not complete");
    }
}

void Rotate(benchmark::State& state) {
    BenchProject project(100000);
    for (auto _ : state) {
        RecordingReporter report;
        auto outcome = rotateBuilding(project.context.paths.facec, 1, report);
        if (outcome.turned != 25000) state.SkipWithError("the rotation did not complete");
    }
}

}  // namespace

BENCHMARK(CopyFloor)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ChangeWindows)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Rotate)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
