// The cooling results grid's first show over stored results, as the results
// dialog opens it: the results read and checked against the data (rom.dat,
// ACLoading, the run record and the digest stamps), ordered by room number,
// put into the grid's model and the grid shown and painted once. The project
// is made by bench_make_project and cooled by qtz, each in a process of its
// own, beside this program in the build tree. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "base/recording_reporter.h"
#include "cooling/results/result_columns.h"
#include "project/project_files.h"
#include "project/run_digest.h"
#include "reports/stored_cooling_results.h"
#include "store/room_order.h"
#include "widgets/table_grid.h"

namespace fs = std::filesystem;

namespace {

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Cooled {
    fs::path dir;
    qinglan::ProjectContext context;
    ~Cooled() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

const qinglan::ProjectContext& cooledProject(int rows) {
    static std::map<int, Cooled> made;
    auto [it, added] = made.try_emplace(rows);
    Cooled& c = it->second;
    if (!added) return c.context;
    c.dir = fs::temp_directory_path() / ("qinglan-grid-" + std::to_string(getpid()) + "-" + std::to_string(rows));
    const std::string make = (binDir() / "bench_make_project").string() + " " + std::to_string(rows) + " " + c.dir.string();
    const std::string cool = "QTDB_DIR=" + (c.dir / "QTDB").string() + " " + (binDir() / "qtz").string() + " cool " +
                             (c.dir / "bench.QTZ").string() + " > /dev/null";
    if (std::system(make.c_str()) != 0 || std::system(cool.c_str()) != 0) std::abort();
    c.context.dataDir = c.dir / "QTDB";
    qinglan::RecordingReporter report;
    if (!qinglan::openProject(c.context, c.dir / "bench.QTZ", report).ok()) std::abort();
    return c.context;
}

void FirstShow(benchmark::State& state) {
    const auto& project = cooledProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        gui::TableGrid grid(new gui::TableRowsModel(qinglan::coolingResultColumns(), nullptr), "Grid", nullptr);
        auto stored = qinglan::storedCoolingResults(project);
        const bool stale = qinglan::resultsOlderThanData(project.paths, qinglan::CalculationKind::Cooling);
        if (!stored || stale) state.SkipWithError("no current results");
        grid.rows()->setRows(qinglan::byRoomNumber(std::move(stored->rows)));
        grid.resize(1100, 480);
        grid.show();
        QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.counters["rooms"] = grid.rows()->rowCount();
    }
}

}  // namespace

BENCHMARK(FirstShow)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
