#include "cooling/engine/loads_ahead.h"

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
constexpr size_t chunksPerThread = 4;

}  // namespace

LoadsAhead::LoadsAhead(RunShared shared, size_t threads, size_t chunkRows)
    : shared_(std::move(shared)), chunkRows_(chunkRows),
      chunks_((shared_.rows.size() + chunkRows - 1) / chunkRows), slots_(chunksPerThread * threads) {
    for (auto& slot : slots_) slot.loads.resize(chunkRows_);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

LoadsAhead::~LoadsAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    freed_.notify_all();
    for (auto& t : threads_) t.join();
}

const std::optional<Expected<SurfaceLoad>>& LoadsAhead::take(size_t position) {
    const size_t number = position / chunkRows_;
    Chunk& chunk = slotOf(number);
    if (number != ready_) {
        std::unique_lock lock(mutex_);
        taken_ = number;
        freed_.notify_all();
        computed_.wait(lock, [&] { return chunk.number == number; });
        ready_ = number;
    }
    return chunk.loads[position % chunkRows_];
}

void LoadsAhead::work() {
    LeavingToTheRun silent;
    MoistAir air(shared_.air.A, shared_.air.B, silent);
    PlaceChoice place = shared_.place;
    SurfaceLoads loads(shared_.run, shared_.index, air, place, shared_.dataDir, silent);
    for (;;) {
        size_t number;
        {
            std::unique_lock lock(mutex_);
            if (stopping_ || next_ == chunks_) return;
            number = next_++;
            // Its slot is free once the run is past the chunk it held.
            freed_.wait(lock, [&] { return stopping_ || number < taken_ + slots_.size(); });
            if (stopping_) return;
        }
        Chunk& chunk = slotOf(number);
        compute(number, chunk, loads);
        {
            std::lock_guard lock(mutex_);
            chunk.number = number;
        }
        computed_.notify_all();
    }
}

void LoadsAhead::compute(size_t number, Chunk& chunk, SurfaceLoads& loads) const {
    const size_t first = number * chunkRows_;
    const size_t last = std::min(first + chunkRows_, shared_.rows.size());
    size_t at = 0;
    shared_.rows.forEachIn(first, last, [&](const SurfaceRow& row) {
        auto& load = chunk.loads[at++];
        load.reset();
        if (row.FaceNo < face::ExternalWall || row.FaceNo > face::Water) return true;
        const auto room = shared_.rooms.find(row.RoomNo);
        if (room == shared_.rooms.end()) return true;
        try {
            load = loads.of(row, room->second);
        } catch (...) {
            // Left to the run, which meets the same failure in its turn.
            load.reset();
        }
        return true;
    });
}

}  // namespace qinglan
