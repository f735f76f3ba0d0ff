// Importing a generated gbXML building of 5 000 spaces on 10 storeys and
// 60 000 surfaces (each space a 5 m × 6 m × 3 m box: its four walls in two
// pieces each with a window in each south piece, a floor, a roof and two
// internal walls), about 60 MB of XML: read, map and write the new project.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

#include <fmt/format.h>

#include "base/recording_reporter.h"
#include "gbxml/gbxml_import.h"
#include "store/data_dir.h"

using namespace qinglan;
namespace fs = std::filesystem;

namespace {

// Each space gets 12 surfaces (8 outer wall pieces, a floor, a roof and 2 internal walls), hence 5
// 000 * 12 = 60 000.
constexpr int storeys = 10, spacesPerStorey = 500;

// Appends XML to one growing string. surface() leaves its element open: the caller adds the
// polygon and any openings, then writes the closing tag itself.
struct Writer {
    std::string out;
    void polygon(std::initializer_list<std::array<double, 3>> points) {
        out += "<PlanarGeometry><PolyLoop>";
        for (const auto& p : points)
            out += fmt::format("<CartesianPoint><Coordinate>{}</Coordinate><Coordinate>{}</Coordinate><Coordinate>{}</Coordinate></CartesianPoint>",
                               p[0], p[1], p[2]);
        out += "</PolyLoop></PlanarGeometry>";
    }
    // A vertical piece from (x0, y0) to (x1, y1), z0 to z1.
    void wall(double x0, double y0, double x1, double y1, double z0, double z1) {
        // Along the bottom edge, then back along the top. With the bottom edge running
        // counter-clockwise round the box as seen from above, the polygon's normal points
        // outwards.
        polygon({{x0, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y0, z1}});
    }
    // With the name, CAD object and rectangle a BIM export writes beside the polygon.
    void surface(const std::string& id, const char* type, const std::string& space) {
        // The rectangle is the same for every surface, whatever its polygon. The string's length,
        // taken before this text is appended, serves as a CAD object number that differs from call
        // to call because the string only grows.
        out += fmt::format(R"(<Surface id="{}" surfaceType="{}" constructionIdRef="c"><Name>{}</Name><AdjacentSpaceId spaceIdRef="{}"/>)"
                           R"(<CADObjectId>Basic Wall: Generic - 200mm [{}]</CADObjectId><RectangularGeometry><Azimuth>180</Azimuth>)"
                           R"(<CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>0</Coordinate></CartesianPoint>)"
                           R"(<Tilt>90</Tilt><Width>2.5</Width><Height>3</Height></RectangularGeometry>)",
                           id, type, id, space, out.size());
    }
};

// Storeys and spaces go inside the Building element, surfaces after it inside the Campus, and the
// construction they all refer to comes last.
std::string generatedBuilding() {
    Writer w;
    w.out = R"(<?xml version="1.0" encoding="UTF-8"?><gbXML xmlns="http://www.gbxml.org/schema" version="6.01" lengthUnit="Meters">)"
            R"(<Campus id="campus"><Location><Latitude>39.9</Latitude><Longitude>116.4</Longitude></Location><Building id="b"><Name>基准楼</Name>)";
    for (int s = 0; s < storeys; ++s) w.out += fmt::format(R"(<BuildingStorey id="st{}"><Level>{}</Level></BuildingStorey>)", s, 3 * s);
    // The ids written here are built again as sp in the surface loop and must stay the same there,
    // or the surfaces would refer to no space. Area and volume follow from the box: 5 * 6 = 30 and
    // 30 * 3 = 90.
    for (int s = 0; s < storeys; ++s)
        for (int i = 0; i < spacesPerStorey; ++i)
            w.out += fmt::format(R"(<Space id="sp{}-{}" buildingStoreyIdRef="st{}"><Name>房间{}</Name><Area>30</Area><Volume>90</Volume></Space>)",
                                 s, i, s, i);
    w.out += "</Building>";
    for (int s = 0; s < storeys; ++s) {
        const double z0 = 3 * s, z1 = z0 + 3;
        for (int i = 0; i < spacesPerStorey; ++i) {
            const std::string sp = fmt::format("sp{}-{}", s, i);
            // Boxes 5 m wide stand 6 m apart, so neighbours never share a wall: space 3 covers x
            // from 18 to 23 and space 4 starts at 24.
            const double x = 6.0 * i;
            // The sides run counter-clockwise seen from above, starting with the south one at y =
            // 0.
            const std::array<std::array<double, 4>, 4> sides{{{x, 0, x + 5, 0}, {x + 5, 0, x + 5, 6}, {x + 5, 6, x, 6}, {x, 6, x, 0}}};
            for (size_t k = 0; k < sides.size(); ++k) {
                const auto [ax, ay, bx, by] = sides[k];
                const double mx = (ax + bx) / 2, my = (ay + by) / 2;
                for (int half = 0; half < 2; ++half) {
                    // The first half runs from the start to the midpoint, the second from there to
                    // the end: for x = 0 the south side gives 0 to 2.5 and 2.5 to 5.
                    const double px = half ? mx : ax, py = half ? my : ay, qx = half ? bx : mx, qy = half ? by : my;
                    w.surface(fmt::format("{}-w{}{}", sp, k, half), "ExteriorWall", sp);
                    w.wall(px, py, qx, qy, z0, z1);
                    // Only the south side gets windows. Insetting along x alone works because that
                    // side runs towards larger x; each window is 1.5 m wide and 1.2 m high, with
                    // its sill 1 m above the floor. It is written before the surface is closed, so
                    // it nests in its wall.
                    if (k == 0)
                        w.out += fmt::format(R"(<Opening id="{}-o{}" openingType="OperableWindow">)", sp, half),
                            w.wall(px + 0.5, py, qx - 0.5, qy, z0 + 1, z0 + 2.2), w.out += "</Opening>";
                    w.out += "</Surface>";
                }
            }
            w.surface(sp + "-f", s == 0 ? "SlabOnGrade" : "InteriorFloor", sp);
            // Wound the opposite way to the roof, so that the floor's normal points down and the
            // roof's up, both out of the box.
            w.polygon({{x, 0, z0}, {x, 6, z0}, {x + 5, 6, z0}, {x + 5, 0, z0}});
            w.out += "</Surface>";
            w.surface(sp + "-r", "Roof", sp);
            w.polygon({{x, 0, z1}, {x + 5, 0, z1}, {x + 5, 6, z1}, {x, 6, z1}});
            w.out += "</Surface>";
            for (int k = 0; k < 2; ++k) {
                w.surface(fmt::format("{}-i{}", sp, k), "InteriorWall", sp);
                w.wall(x + 1 + k, 0, x + 1 + k, 6, z0, z1);
                w.out += "</Surface>";
            }
        }
    }
    // The id must stay "c", the construction that surface() names in every surface.
    w.out += R"(</Campus><Construction id="c"><U-value unit="WPerSquareMeterK">0.6</U-value></Construction></gbXML>)";
    return w.out;
}

void ImportGeneratedBuilding(benchmark::State& state) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("qinglan-bench-gbxml-" + std::to_string(rd()));
    ProjectContext context;
    context.dataDir = dir / "QTDB";
    installDataDirectory(shippedDataDirectory(), context.dataDir);
    const fs::path file = dir / "building.xml";
    const std::string xml = generatedBuilding();
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before the import opens it.
    std::ofstream(file, std::ios::binary) << xml;
    state.counters["MB"] = static_cast<double>(xml.size()) / 1e6;
    RecordingReporter report;
    for (auto _ : state) {
        gbxml::ImportSummary summary;
        // The room count is checked too, so that an import which reports success but loses spaces
        // does not pass as a result.
        if (!importGbxml(context, dir / "b.QTZ", file, {"", "", true}, summary, report).ok() ||
            summary.rooms != storeys * spacesPerStorey)
            state.SkipWithError("not imported");
        state.counters["rows"] = static_cast<double>(summary.rooms);
    }
    fs::remove_all(dir);
}

// The fixed count keeps the library from repeating the import to fill its minimum time, so the one
// timed pass writes into a directory that holds no earlier import.
BENCHMARK(ImportGeneratedBuilding)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
