// The air systems of 13 000 rooms in 500 systems of 26 rooms each, the three
// types in turn, every room with its own peak hour, moisture and fresh air:
// each room's supply, the block loads, the processes and the coils.
#include <benchmark/benchmark.h>

#include "systems/systems_run.h"

using namespace qinglan;

namespace {

SystemsRun rooms(int count) {
    SystemsRun run;
    run.conditions.B = 101325;
    run.conditions.outdoor = outdoorStates(33.5, 26.4, 29.6, 101325, false);
    for (int i = 0; i < count; ++i) {
        RoomLoad r;
        // A hundred numbers to each thousand, so no two rooms share one: i = 0 gives 1000, i = 99
        // gives 1099, i = 100 gives 2000.
        r.RoomNo = 1000 * (1 + i / 100) + i % 100;
        r.area = 20 + i % 7;
        r.volume = r.area * 3.3;
        r.tRoom = 26;
        r.phiRoom = 55 + i % 5;
        for (size_t h = 0; h < 24; ++h) r.total[h] = 1000 + 40 * double((h + static_cast<size_t>(i)) % 24);
        // Must name the hour, counted from 1, at which total is largest. For i = 5 the profile
        // reaches 1000 + 40 · 23 = 1920 at h = 18, and 24 - 5 = 19 is that hour.
        r.peakHour = 24 - i % 24;
        r.peak = r.total[static_cast<size_t>(r.peakHour - 1)];
        r.moisture = 200 + i % 300;
        r.extraLatent = (i % 10) * 5;
        r.freshAir = 60 + i % 4 * 30;
        run.rooms.push_back(r);
    }
    return run;
}

std::vector<AirSystem> systems(const SystemsRun& run, int count) {
    std::vector<AirSystem> list(static_cast<size_t>(count));
    // Deals the rooms out in turn, so rooms 0, 500, 1000 and so on share the first of 500 systems.
    for (size_t i = 0; i < run.rooms.size(); ++i) list[i % list.size()].roomList.push_back(run.rooms[i].RoomNo);
    for (size_t s = 0; s < list.size(); ++s) {
        list[s].name = "S" + std::to_string(s);
        // The type repeats every three systems and the mode every two, so six in a row cover each
        // pairing.
        list[s].type = static_cast<SystemType>(1 + s % 3);
        list[s].mode = s % 2 ? SupplyMode::DewPoint : SupplyMode::DeltaT;
        list[s].leavingRH = 95;
    }
    return list;
}

void Systems(benchmark::State& state) {
    SystemsRun run = rooms(static_cast<int>(state.range(0)));
    const auto list = systems(run, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        computeSystems(run, list);
        benchmark::DoNotOptimize(run.systems);
    }
    size_t refused = 0;
    // Counted outside the timed loop, from the results the last iteration left.
    for (const auto& s : run.systems) refused += !s.refused.empty();
    state.counters["rooms"] = static_cast<double>(state.range(0));
    state.counters["refused"] = static_cast<double>(refused);
}

}  // namespace

BENCHMARK(Systems)->Args({13000, 500})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
