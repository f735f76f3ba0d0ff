// The mapping of a gbXML building onto a project: rooms numbered floor ×
// 1000 + 1 … by storey, name and id; external walls merged per room and
// direction, roofs per room, windows per room, direction, size and type; the
// documented table of the mapping is docs/gbxml-import.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gbxml/construction_values.h"
#include "gbxml/gbxml_model.h"
#include "gbxml/import_summary.h"
#include "params/default_record.h"
#include "surfaces/surface_rows.h"

namespace qinglan::gbxml {

struct MappingSettings {
    DefaultRecord defaults;          // the new project's default values
    std::optional<double> north;     // --north: the true-north angle that replaces CADModelAzimuth
    double adjacentTemperature = 0;  // °C, of an unconditioned neighbour space
    std::string adjacentTemperatureSource;
    std::vector<LibraryConstruction> libraryWalls, libraryRoofs, libraryInternalWalls;
};

struct MappedBuilding {
    std::string name;
    double totalArea = 0;           // m²
    std::vector<double> floorHeights;
    double standardHeight = 0;      // m, the height most floors have
    std::vector<SurfaceRow> rows;   // in room-number order, each room's row first
    ImportSummary summary;
};

// Throws Refused naming the element for a building the project cannot hold.
MappedBuilding mapBuilding(const Model& model, const MappingSettings& settings);

}  // namespace qinglan::gbxml
