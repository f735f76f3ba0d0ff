// The walk over the surface rows in table order: one Load_Cal row for each
// row that adds to its room's heat load.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heating/heat_inputs.h"
#include "heating/internal_gains.h"
#include "heating/load_cal_row.h"
#include "surfaces/surface_index.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

class SurfaceWalk {
public:
    SurfaceWalk(const HeatInputs& in, const SurfaceIndex& index, Reporter& report);

    // False when the row stopped the run (its message already shown).
    bool add(const SurfaceRow& row);
    // Tells once about the rows that were skipped or counted as 0.
    void warnAboutUncountedRows() const;

    const std::vector<LoadCalRow>& loads() const { return loads_; }

private:
    bool counts(int64_t faceNo) const;
    bool addLoss(const RoomConditions& room, double LoadCalRow::*field, double loss);
    bool addWindow(const SurfaceRow& row, const WindowInput& window, const RoomConditions& room);
    bool addPeople(const SurfaceRow& row, const PeopleInput& people, const RoomConditions& room);
    bool addGain(const SurfaceRow& row, const RoomConditions& room, std::optional<double> heat, double LoadCalRow::*field);
    void skip(const SurfaceRow& row, const char* reason);

    const HeatInputs& in_;
    const SurfaceIndex& index_;
    Reporter& report_;
    std::optional<FreshAir> freshAir_;
    std::vector<LoadCalRow> loads_;
    std::vector<std::string> skipped_;
    std::vector<std::string> uncountedGains_;
};

}  // namespace qinglan
