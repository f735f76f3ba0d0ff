// The records of a run's surface rows computed ahead by threads of their own,
// each with its own SurfaceLoads, in chunks of rows taken in turn, while the
// run takes the records in table order to write and sum them. This holds only
// while a row's load depends on that row, its room and the run alone: when
// the transfer coefficients cannot carry over from one row to the next
// (coefficientsFromSelectorsAlone). A row whose computing says anything (a
// moist-air message, the place question) or throws is left to the run, which
// computes it in its turn, so that every message comes when it always came
// and the place chosen is the run's own.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "cooling/engine/computed_record.h"
#include "cooling/engine/room_values.h"
#include "cooling/engine/surface_loads.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// What every row of a run shares, as the run's own SurfaceLoads takes it.
struct RunShared {
    const SurfaceRowList& rows;
    const RoomValuesByNumber& rooms;
    const RunConditions& run;
    const SurfaceIndex& index;
    const MoistAir& air;       // its settings; each thread has its own state
    const PlaceChoice& place;  // as the run starts; each thread asks nothing
    std::filesystem::path dataDir;
};

class LoadsAhead {
public:
    // A row is computed when the run computes it: of kind 1 to 10 in a room
    // with a room row. Throws std::system_error, with no thread left, when
    // one cannot be started.
    LoadsAhead(RunShared shared, size_t threads, size_t chunkRows);
    // Lets the threads finish the chunk at hand and waits for them.
    ~LoadsAhead();
    LoadsAhead(const LoadsAhead&) = delete;
    LoadsAhead& operator=(const LoadsAhead&) = delete;

    // The record of the row at `position` (in table order, asked for in
    // increasing order), waiting for it; empty when the run computes it itself.
    // Valid until a position in a later chunk is asked for.
    const std::optional<ComputedRecord>& take(size_t position);

private:
    // Chunk numbers are waited for through the atomics themselves, so that
    // a thread that need not wait makes no call into the kernel.
    static constexpr uint32_t noChunk = UINT32_MAX;
    struct Chunk {
        std::atomic<uint32_t> number{noChunk};  // the chunk it holds, once computed
        std::vector<std::optional<ComputedRecord>> records;
    };
    struct Computing;
    void work();
    void stop();
    void compute(uint32_t number, Chunk& chunk, SurfaceLoads& loads) const;
    Chunk& slotOf(uint32_t number) { return slots_[number % slots_.size()]; }

    RunShared shared_;
    // Taken as the run starts: the run's own go on changing while the threads start.
    const double airA_, airB_;
    const PlaceChoice placeAtStart_;
    size_t chunkRows_;
    uint32_t chunks_;
    std::vector<Chunk> slots_;
    std::atomic<uint32_t> next_{0};   // the next chunk a thread takes on
    std::atomic<uint32_t> taken_{0};  // the chunks before it are done with
    std::atomic<bool> stopping_{false};
    uint32_t ready_ = noChunk;  // the chunk the run takes from, computed
    std::vector<std::thread> threads_;  // last: started once the rest is made
};

}  // namespace qinglan
