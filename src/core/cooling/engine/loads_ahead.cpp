#include "cooling/engine/loads_ahead.h"

#include <algorithm>

#include "base/reporter.h"

namespace qinglan {

namespace {

struct LeftToTheRun {};

// Whatever a thread's computing would say stops that row's computing there:
// the run computes the row again and says it.
class LeavingToTheRun : public Reporter {
public:
    std::string choose(std::string_view, const std::vector<std::string>&, std::string_view) override {
        throw LeftToTheRun{};
    }
    void showBusy(std::string_view) override {}
    void hideBusy() override {}

protected:
    void showError(std::string_view) override { throw LeftToTheRun{}; }
    void showWarning(std::string_view) override { throw LeftToTheRun{}; }
    bool askYesNo(std::string_view) override { throw LeftToTheRun{}; }
};

// Each thread keeps a few chunks in hand beside the one the run takes.
constexpr size_t chunksPerThread = 3;

}  // namespace

LoadsAhead::LoadsAhead(RunShared shared, size_t threads, size_t chunkRows)
    : shared_(std::move(shared)), airA_(shared_.air.A), airB_(shared_.air.B), placeAtStart_(shared_.place),
      chunkRows_(chunkRows),
      chunks_(static_cast<uint32_t>((shared_.rows.size() + chunkRows - 1) / chunkRows)),
      slots_(chunksPerThread * threads) {
    try {
        for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

LoadsAhead::~LoadsAhead() { stop(); }

void LoadsAhead::stop() {
    stopping_.store(true);
    // A thread waiting for a slot wakes to the change and sees the stop.
    taken_.fetch_add(1);
    taken_.notify_all();
    for (auto& t : threads_) t.join();
}

const std::optional<ComputedRecord>& LoadsAhead::take(size_t position) {
    static const std::optional<ComputedRecord> leftToTheRun;
    const auto number = static_cast<uint32_t>(position / chunkRows_);
    Chunk& chunk = slotOf(number);
    if (number != ready_) {
        taken_.store(number, std::memory_order_release);
        taken_.notify_all();
        for (uint32_t held = chunk.number.load(std::memory_order_acquire); held != number;
             held = chunk.number.load(std::memory_order_acquire))
            chunk.number.wait(held, std::memory_order_acquire);
        ready_ = number;
    }
    const size_t at = position % chunkRows_;
    return at < chunk.records.size() ? chunk.records[at] : leftToTheRun;
}

// What a thread computes with, its own.
struct LoadsAhead::Computing {
    LeavingToTheRun silent;
    MoistAir air;
    PlaceChoice place;
    SurfaceLoads loads;
    explicit Computing(const LoadsAhead& ahead)
        : air(ahead.airA_, ahead.airB_, silent), place(ahead.placeAtStart_),
          loads(ahead.shared_.run, ahead.shared_.index, air, place, ahead.shared_.dataDir, silent) {}
};

void LoadsAhead::work() {
    std::optional<Computing> own;
    try {
        own.emplace(*this);
    } catch (...) {
        // Without its own, the chunks it takes are left to the run.
    }
    const auto slots = static_cast<uint32_t>(slots_.size());
    for (;;) {
        const uint32_t number = next_.fetch_add(1, std::memory_order_relaxed);
        if (number >= chunks_) return;
        // Its slot is free once the run is past the chunk it held.
        for (uint32_t taken = taken_.load(std::memory_order_acquire); number >= taken + slots;
             taken = taken_.load(std::memory_order_acquire)) {
            if (stopping_.load()) return;
            taken_.wait(taken, std::memory_order_acquire);
        }
        if (stopping_.load()) return;
        Chunk& chunk = slotOf(number);
        bool computed = false;
        if (own) {
            try {
                compute(number, chunk, own->loads);
                computed = true;
            } catch (...) {
            }
        }
        // A chunk without its records is left to the run, row by row.
        if (!computed) chunk.records.clear();
        chunk.number.store(number, std::memory_order_release);
        chunk.number.notify_one();
    }
}

void LoadsAhead::compute(uint32_t number, Chunk& chunk, SurfaceLoads& loads) const {
    const size_t first = number * chunkRows_;
    const size_t last = std::min(first + chunkRows_, shared_.rows.size());
    // Made by the thread that fills it first, so that the run does not wait for its pages.
    if (chunk.records.size() != chunkRows_) chunk.records.resize(chunkRows_);
    size_t at = 0;
    shared_.rows.forEachIn(first, last, [&](const SurfaceRow& row) {
        auto& record = chunk.records[at++];
        record.reset();
        if (row.FaceNo < face::ExternalWall || row.FaceNo > face::Water) return true;
        const auto room = shared_.rooms.find(row.RoomNo);
        if (room == shared_.rooms.end()) return true;
        try {
            record = computedRecord(row, room->second, loads.of(row, room->second), shared_.run.sys.SafetyFactor);
        } catch (...) {
            // Left to the run, which meets the same failure in its turn.
            record.reset();
        }
        return true;
    });
}

}  // namespace qinglan
