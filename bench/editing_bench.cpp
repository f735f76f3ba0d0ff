// Editing whole buildings: a 400-row floor copied to 20 floors (8 000 new
// rows); a batch change and a rotation of a 100 000-row table, once as the
// builder mixes the kinds and once with every row an external wall.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "store/catalogue.h"
#include "surfaces/editing/batch_change.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/rotation.h"
#include "surfaces/surface_kinds.h"

using namespace qinglan;
using bench::BenchProject;

namespace {

// Every row of the project made an external wall of U-value 1.2, facing the way the builder's row faced or south.
void makeEveryRowAWall(const BenchProject& project) {
    Table surfaces(project.context.paths.facec, schemas::AC_Face());
    std::vector<Row> rows = surfaces.rows();
    const std::string_view direction = columnOf(&WallInput::direction);
    for (auto& row : rows) {
        if (!isDirectionName(row.text(direction))) row.set(direction, std::string("南"));
        row.set("FaceNo", WallInput::faceNo).set(columnOf(&WallInput::u), 1.2);
        row.set(columnOf(&WallInput::type), std::string("Ⅱ"));
    }
    surfaces.replaceAll(rows);
}

void CopyFloor(benchmark::State& state) {
    BenchProject project(400);  // 20 rooms of floor 1
    const auto& c = project.context;
    for (auto _ : state) {
        RecordingReporter report;  // answers Yes: from the second copy on, floors 2 to 21 are replaced
        auto outcome = copyRooms(c.paths.facec, c.paths.la, c.data(files::copyScratch), {CopyMode::Floor, "1", "2", "21"}, report);
        if (!outcome.done || outcome.rows != 8000) state.SkipWithError("the copy did not complete");
    }
}

// Type, width and height of every window over all rooms: three fields and the derived U-value and joint length.
void ChangeWindows(benchmark::State& state) {
    BenchProject project(100000);
    const auto& c = project.context;
    const ChangeRequest request{{},
                                false,
                                {{std::string(columnOf(&WindowInput::type)), "双层钢窗", ""},
                                 {std::string(columnOf(&WindowInput::width)), "1.8", ""},
                                 {std::string(columnOf(&WindowInput::height)), "1.5", ""}}};
    for (auto _ : state) {
        RecordingReporter report;
        auto outcome = changeSurfaces(c.paths.facec, c.paths.prg, *findChangeKind("window"), request, report);
        if (!outcome.done || outcome.changed != 15000) state.SkipWithError("the change did not complete");
    }
}

// 100 000 wall U-values in replace mode, each compared as text first; the value alternates so that every row matches.
void ChangeEveryWall(benchmark::State& state) {
    BenchProject project(100000);
    makeEveryRowAWall(project);
    const auto& c = project.context;
    bool even = true;
    for (auto _ : state) {
        RecordingReporter report;
        const ChangeRequest request{
            {}, true, {{std::string(columnOf(&WallInput::u)), even ? "0.8" : "1.2", even ? "1.2" : "0.8"}}};
        auto outcome = changeSurfaces(c.paths.facec, c.paths.prg, *findChangeKind("wall"), request, report);
        if (!outcome.done || outcome.changed != 100000) state.SkipWithError("the change did not complete");
        even = !even;
    }
}

void Rotate(benchmark::State& state) {
    BenchProject project(100000);
    const bool walls = state.range(0) == 1;
    if (walls) makeEveryRowAWall(project);
    for (auto _ : state) {
        RecordingReporter report;
        auto outcome = rotateBuilding(project.context.paths.facec, 1, report);
        if (outcome.turned != (walls ? 100000u : 25000u)) state.SkipWithError("the rotation did not complete");
    }
}

}  // namespace

BENCHMARK(CopyFloor)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ChangeWindows)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ChangeEveryWall)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Rotate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
