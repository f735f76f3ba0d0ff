// The floors of an imported building: floor 1 to n from the lowest storey up,
// with their heights, and the floor of every space. Storeys come from the
// file's BuildingStorey levels when every space names a storey with a level;
// otherwise from the spaces' lowest elevations, clustered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gbxml/gbxml_model.h"
#include "gbxml/import_summary.h"

namespace qinglan::gbxml {

// The vertical extent of a space, m, from its surfaces (and its volume and area where given).
struct SpaceExtent {
    double bottom = 0, top = 0;
    double height = 0;  // volume / area, else top − bottom
};

struct FloorPlan {
    std::vector<double> heights;             // floor 1 first, m
    std::map<std::string, int> floorOfSpace; // space id → 1..n
};

// Spaces whose lowest points lie within this of the lowest space of a cluster are one storey, m.
inline constexpr double storeyTolerance = 1.2;
// The floor table and the heating runs count floors 1 to 100.
inline constexpr int mostFloors = 100;

// Throws Refused for more than `mostFloors` storeys.
FloorPlan planFloors(const Model& model, const std::map<std::string, SpaceExtent>& extents, ImportSummary& summary);

}  // namespace qinglan::gbxml
