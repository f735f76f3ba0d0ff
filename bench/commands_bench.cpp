// Whole qtz commands as a user runs them, each beside its reference in the
// same iteration (the command, then the reference, in turn), so that a ratio
// holds while the shared machine's speed drifts: the cooling run against the
// I/O floor (bench_io_floor), the import against the cooling run of the same
// project, --version against /bin/true. The time reported is the command's
// wall time; the counters are the median ratio of the pairs and the largest
// peak memory of the command's process. Run from the build tree (qtz and
// bench_io_floor are looked for beside this program).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>

#include "bench_project.h"
#include "store/table.h"

extern char** environ;

using namespace qinglan;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    double seconds = 0;
    double peakMB = 0;
};

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Runs a program to its end, output thrown away; its wall time and peak memory.
Outcome run(const std::vector<std::string>& command, benchmark::State& state) {
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        state.SkipWithError("cannot start the command");
        return {};
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the command failed");
    return {wall.count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One project per size for the whole program, made once by bench_make_project
// in a process of its own (a child started from a big process would count
// that process's memory as its own peak); its data directory the one every
// command of it uses.
struct Fixture {
    fs::path dir;
    std::string qtz, qtzFile, dataDir, interchange;
    ~Fixture() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

Fixture& fixture(int rows) {
    static std::map<int, Fixture> made;
    auto [it, added] = made.try_emplace(rows);
    Fixture& f = it->second;
    if (!added) return f;
    f.dir = fs::temp_directory_path() / ("qinglan-commands-" + std::to_string(getpid()) + "-" + std::to_string(rows));
    const std::string make = (binDir() / "bench_make_project").string() + " " + std::to_string(rows) + " " + f.dir.string();
    if (std::system(make.c_str()) != 0) std::abort();
    // A room of 1 000 rows to copy, the room row first.
    std::vector<Row> big = bench::roomRows(1500, 0);
    for (int copy = 1; copy < 53; ++copy)
        for (auto& r : bench::roomRows(1500, copy)) if (r.integer("FaceNo") != 0) big.push_back(r);
    big.resize(1000, big.back());
    Table(f.dir / "benchfacec.DB", schemas::AC_Face()).appendAll(big);
    f.qtz = (binDir() / "qtz").string();
    f.qtzFile = (f.dir / "bench.QTZ").string();
    f.dataDir = (f.dir / "QTDB").string();
    setenv("QTDB_DIR", f.dataDir.c_str(), 1);
    f.interchange = (f.dir / "bench.json").string();
    const std::string exportCommand = f.qtz + " export " + f.qtzFile + " > " + f.interchange;
    if (std::system(exportCommand.c_str()) != 0) std::abort();
    return f;
}

// The command, then its reference, once an iteration.
void Pairs(benchmark::State& state, const std::vector<std::string>& command, const std::vector<std::string>& reference) {
    std::vector<double> ratios;
    double peak = 0;
    for (auto _ : state) {
        const Outcome a = run(command, state);
        const Outcome b = reference.empty() ? Outcome{} : run(reference, state);
        state.SetIterationTime(a.seconds);
        if (b.seconds > 0) ratios.push_back(a.seconds / b.seconds);
        peak = std::max(peak, a.peakMB);
    }
    if (!ratios.empty()) state.counters["ratio"] = median(ratios);
    state.counters["peak_MB"] = peak;
}

std::vector<std::string> cool(const Fixture& f) { return {f.qtz, "cool", f.qtzFile}; }

void Cool(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    Pairs(state, cool(f), {(binDir() / "bench_io_floor").string(), f.qtzFile, f.dataDir});
}

void Import(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::string target = (f.dir / "imported.QTZ").string();
    Pairs(state, {f.qtz, "import", target, f.interchange, "--force"}, cool(f));
}

void AcHeat(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    Pairs(state, {f.qtz, "acheat", f.qtzFile, "--ground", "0.45", "--infiltration", "--internal-gains"}, cool(f));
}

void Breakdown(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    run(cool(f), state);
    const std::string out = (f.dir / "breakdown.xlsx").string();
    Pairs(state, {f.qtz, "report", f.qtzFile, "breakdown", "-o", out, "--format", "xlsx", "--force"}, cool(f));
}

void CoolingSpreadsheet(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    run(cool(f), state);
    const std::string out = (f.dir / "hourly.xlsx").string();
    Pairs(state, {f.qtz, "report", f.qtzFile, "cool", "-o", out, "--format", "xlsx", "--force"}, cool(f));
}

// The room of 1 000 rows onto a free number, replacing the copy of the iteration before.
void CopyRoom(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    Pairs(state, {f.qtz, "copy", f.qtzFile, "--room", "1500", "--to", "1501", "--yes"}, {});
}

void Version(benchmark::State& state) {
    Fixture& f = fixture(1000);
    Pairs(state, {f.qtz, "--version"}, {"/bin/true"});
}

}  // namespace

BENCHMARK(Cool)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Import)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AcHeat)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Breakdown)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CoolingSpreadsheet)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CopyRoom)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Version)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

BENCHMARK_MAIN();
