// A building as a gbXML file describes it, read into SI units (m, m², m³,
// W/(m²·K), W/m²) and model coordinates; nothing of our project yet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qinglan::gbxml {

using Point = std::array<double, 3>;  // x, y, z in m, model coordinates

// The outline of a surface or an opening: a closed polygon, and when the
// file gives one, the rectangle of its RectangularGeometry (in the plane of
// the parent surface for an opening, origin at the parent's origin).
struct Outline {
    std::vector<Point> polygon;  // may be empty when only the rectangle is given
    std::optional<double> width, height;
    std::optional<double> azimuth, tilt;  // degrees, model coordinates, of a surface without a polygon
    std::optional<std::array<double, 2>> origin;  // of an opening's rectangle in its surface
};

struct Opening {
    std::string id;
    std::string openingType;  // FixedWindow, OperableWindow, FixedSkylight, ..., SlidingDoor, NonSlidingDoor, Air
    std::string windowTypeId;
    std::string constructionId;
    Outline outline;
};

struct Surface {
    std::string id;
    std::string surfaceType;
    std::string constructionId;
    std::vector<std::string> adjacentSpaces;  // AdjacentSpaceId in file order; the first is the inside
    Outline outline;
    std::vector<Opening> openings;
};

struct Space {
    std::string id;
    std::string name;
    std::string storeyId;
    std::string conditionType;  // empty when the file does not say
    std::optional<double> area, volume;
    std::optional<double> people;          // a count
    std::optional<double> peopleAreaEach;  // m² per person, when the file gives the density that way
    std::optional<double> peopleHeat;      // total W per person
    std::optional<double> lightPerArea, equipPerArea;  // W/m²
};

struct Storey {
    std::string id;
    std::string name;
    std::optional<double> level;  // m
};

struct Material {
    std::string id;
    std::optional<double> thickness, conductivity, density, specificHeat, resistance;  // m, W/(m·K), kg/m³, J/(kg·K), m²·K/W
};

struct Construction {
    std::string id;
    std::string name;
    std::optional<double> uValue;
    std::vector<std::string> layerIds;
};

struct LayerRef {
    std::string id;
    std::vector<std::string> materialIds;
};

struct WindowType {
    std::string id;
    std::string name;
    std::optional<double> uValue;
    int glazes = 0;
    std::optional<double> glassThickness;  // m, of the first glaze
    std::string frame;                     // the text of its frame description, when any
};

struct Model {
    std::string version;
    std::optional<double> latitude, longitude;
    std::optional<double> cadModelAzimuth;
    std::string buildingName;
    std::optional<double> buildingArea;
    std::vector<Storey> storeys;
    std::vector<Space> spaces;
    std::vector<Surface> surfaces;
    std::vector<Construction> constructions;
    std::vector<LayerRef> layers;
    std::vector<Material> materials;
    std::vector<WindowType> windowTypes;
};

}  // namespace qinglan::gbxml
