// The input dialog's operations on projects of 1 000, 10 000 and 100 000
// surface-table rows, each as the dialog runs it: Show room, saving a new
// surface row with its list line, editing a wall (which shows the room
// again), deleting a row with the list rebuilt, and building the room list.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "surfaces/input/panel_input.h"
#include "surfaces/input/room_input.h"

using namespace qinglan;
using bench::BenchProject;

namespace {

// A room in the middle of the table.
std::string middleRoom(const benchmark::State& state) {
    // At 10 000 rows there are 500 rooms; room 250 at 100 to a floor is number 3050, on floor 3.
    const int rooms = static_cast<int>(state.range(0)) / bench::rowsPerRoom;
    const int room = rooms / 2;
    return std::to_string(bench::roomNumber(room, rooms));
}

PanelTexts wall() {
    PanelTexts t = initialTexts(*panelOf(WallInput::faceNo));
    // Works on t itself, so the values set through it are in the texts returned; fields not set
    // keep their initial texts.
    KindTexts<WallInput> wall(t);
    wall.set(&WallInput::width, "4"), wall.set(&WallInput::height, "3.3"), wall.set(&WallInput::u, "1.2");
    wall.set(&WallInput::direction, "南");
    return t;
}

// The project is built before the loop, here and in the other benchmarks, so its cost is not in
// the time.
void ShowRoom(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    const std::string room = middleRoom(state);
    RecordingReporter report;
    for (auto _ : state) {
        auto shown = showRoom(project.context.paths, room, {}, report);
        // The room row is not among the lines, hence 19 and not 20.
        if (!shown || shown->lines.size() != bench::rowsPerRoom - 1) state.SkipWithError("wrong room");
        benchmark::DoNotOptimize(shown);
    }
}

void SaveSurface(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    const auto& paths = project.context.paths;
    const std::string room = middleRoom(state);
    RecordingReporter report;
    const PanelTexts texts = wall();
    for (auto _ : state) {
        // With nullopt for the rowid a new row is saved, so the room gains one wall with every
        // iteration.
        auto rowid = savePanel(paths, room, *panelOf(WallInput::faceNo), texts, std::nullopt, report);
        if (!rowid) state.SkipWithError("not saved");
        benchmark::DoNotOptimize(surfaceLineText(*surfaceRow(paths.facec, *rowid)));
    }
}

void EditSurface(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    const auto& paths = project.context.paths;
    const std::string room = middleRoom(state);
    RecordingReporter report;
    // The row must be a wall, because the wall panel reads it below; roomRows puts the two walls
    // right after the room row. Passing its rowid to savePanel edits that row, so the table keeps
    // its size.
    const int64_t edited = showRoom(paths, room, {}, report)->lines.front().rowid;
    for (auto _ : state) {
        const auto row = surfaceRow(paths.facec, edited);
        PanelTexts texts = panelFromRow(*panelOf(WallInput::faceNo), *row);
        // The first iteration changes 1.2 to 1.3; later ones save 1.3 over itself, still reading
        // and writing the row.
        KindTexts<WallInput>(texts).set(&WallInput::u, "1.3");
        if (!savePanel(paths, room, *panelOf(WallInput::faceNo), texts, edited, report)) state.SkipWithError("not saved");
        benchmark::DoNotOptimize(showRoom(paths, room, {}, report));
    }
}

void DeleteSurface(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    const auto& paths = project.context.paths;
    const std::string room = middleRoom(state);
    RecordingReporter report;
    const PanelTexts texts = wall();
    for (auto _ : state) {
        // The wall to delete is saved off the clock. Each iteration removes what it added, so the
        // table is equally long at every timed deletion.
        state.PauseTiming();
        const int64_t rowid = *savePanel(paths, room, *panelOf(WallInput::faceNo), texts, std::nullopt, report);
        state.ResumeTiming();
        deleteSurface(paths.facec, rowid);
        benchmark::DoNotOptimize(listRoomAgain(paths.facec, std::stoll(room), {}));
    }
}

void RoomList(benchmark::State& state) {
    BenchProject project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto numbers = roomNumbers(project.context.paths.facec);
        // 1 000 rows must give 50 numbers, one for each room however many rows it has.
        if (numbers.size() != static_cast<size_t>(state.range(0) / bench::rowsPerRoom)) state.SkipWithError("rooms");
        benchmark::DoNotOptimize(numbers);
    }
}

}  // namespace

// Sizes here should be multiples of 20: RoomList compares with the exact quotient, and middleRoom
// needs at least one room.
BENCHMARK(ShowRoom)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSurface)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditSurface)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSurface)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
