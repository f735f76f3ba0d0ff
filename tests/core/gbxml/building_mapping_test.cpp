/*
 * Maps gbXML buildings to the project's rows and checks room numbers, areas, directions, U values
 * and notes against figures worked by hand. Most cases take fixture bytes, some edited as text
 * first, and pass them through readGbxml and mapBuilding; the room limit case builds a Model in
 * code instead. The helpers then pick rows out of the result by room and kind, or look an id up in
 * the summary's notes. Many checks index straight into these lists, so they depend on the order in
 * which the mapping puts the rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/overloaded.h"
#include "gbxml/building_mapping.h"
#include "gbxml/gbxml_reader.h"
#include "gbxml_test_files.h"
#include "surfaces/surface_kinds.h"

using namespace qinglan;
using namespace qinglan::gbxml;
using qinglan::testing::fixtureBytes;

namespace {

// The U values differ from those in the fixtures, so a check can tell a value of the file from a
// default: a wall of the two-storey building gives 0.6, not the 1.0 set here.
MappingSettings settings() {
    MappingSettings s;
    s.defaults = DefaultRecord::defaults();
    s.defaults.WallK = 1.0;
    s.defaults.RoofK = 0.8;
    s.defaults.InnerWallK = 2.0;
    s.defaults.PeopleDensity = 0.1;
    s.adjacentTemperature = 29.6;
    return s;
}

// The settings are built anew for each call that gives none, so a test that alters its own copy
// does not affect the others. A refusal passes through as a thrown Refused.
MappedBuilding mapped(const std::string& bytes, const MappingSettings& s = settings()) {
    return mapBuilding(readGbxml(bytes), s);
}

// Copies the matching rows in the order of b.rows; the tests that index into the result rely on
// that order. A room without such a row gives an empty list.
std::vector<SurfaceRow> rowsOf(const MappedBuilding& b, int64_t roomNo, int64_t faceNo) {
    std::vector<SurfaceRow> out;
    std::copy_if(b.rows.begin(), b.rows.end(), std::back_inserter(out),
                 [&](const SurfaceRow& r) { return r.RoomNo == roomNo && r.FaceNo == faceNo; });
    return out;
}

// The rows of a kind in a room as that kind's view.
template <class Input>
std::vector<Input> inputsOf(const MappedBuilding& b, int64_t roomNo) {
    std::vector<Input> out;
    for (const auto& r : rowsOf(b, roomNo, Input::faceNo)) out.push_back(inputOf<Input>(r));
    return out;
}

// One entry for each row, with repeats kept, so comparing the list checks the number of rows and
// their order as well as the directions.
std::vector<std::string> directionsOf(const MappedBuilding& b, int64_t roomNo, int64_t faceNo) {
    std::vector<std::string> out;
    for (const auto& r : rowsOf(b, roomNo, faceNo)) out.push_back(r.Direction);
    return out;
}

// The name must be one of the summary's kinds, as the found place is dereferenced unchecked. A
// kind without rows is still there to be asked for: 内墙 in the two-storey building has 0. The
// reference points into b and is valid no longer than b.
const KindTotals& kind(const MappedBuilding& b, const std::string& name) {
    return *std::find_if(b.summary.kinds.begin(), b.summary.kinds.end(), [&](const KindTotals& k) { return k.kind == name; });
}

// The area the rows of a kind hold, as the runs take it.
double rowsArea(const MappedBuilding& b, const std::string& kindName) {
    double area = 0;
    for (const auto& r : b.rows) {
        // The parameter hides the function of the same name, so the call needs its namespace.
        if (qinglan::kindName(r.FaceNo) != kindName) continue;
        // The generic last lambda takes the alternatives without an area here, which std::visit
        // needs to compile. For the five named types the exact overload is preferred to it.
        std::visit(Overloaded{[&](const WallInput& w) { area += w.grossArea(); },
                              [&](const WindowInput& w) { area += w.glazedArea(); },
                              [&](const RoofInput& w) { area += w.grossArea(); },
                              [&](const InternalWallInput& w) { area += w.area(); },
                              [&](const SkylightInput& w) { area += w.area(); }, [](const auto&) {}},
                   inputOf(r));
    }
    return area;
}

// Searches the ids of all the notes given and does not look at which note holds the id or what it
// says.
bool listed(const std::vector<SummaryNote>& notes, const std::string& id) {
    return std::any_of(notes.begin(), notes.end(),
                       [&](const SummaryNote& n) { return std::find(n.ids.begin(), n.ids.end(), id) != n.ids.end(); });
}

// The text for a building that was accepted contains none of the expected messages, so such a case
// fails and prints what happened. Exceptions other than Refused are not caught and fail the test
// themselves.
std::string mapRefusal(const std::string& bytes) {
    try {
        mapped(bytes);
    } catch (const Refused& r) {
        return r.message;
    }
    return "(mapped)";
}

// Replaces the first PlanarGeometry that follows the id. The closing quote is part of the search,
// so that A1-w would not stop at A1-wn. An id that is absent leaves from at npos, and replace then
// throws std::out_of_range.
std::string replacedPolygon(std::string bytes, const std::string& id, const std::string& polygon) {
    const auto at = bytes.find("id=\"" + id + "\"");
    const auto from = bytes.find("<PlanarGeometry>", at);
    const auto to = bytes.find("</PlanarGeometry>", from) + std::string("</PlanarGeometry>").size();
    return bytes.replace(from, to - from, polygon);
}

// The points are written in the order given, which matters because the order of the vertices sets
// the direction of the normal.
std::string polygon(std::initializer_list<std::array<double, 3>> points) {
    std::string s = "<PlanarGeometry><PolyLoop>";
    for (const auto& p : points)
        s += "<CartesianPoint><Coordinate>" + std::to_string(p[0]) + "</Coordinate><Coordinate>" + std::to_string(p[1]) +
             "</Coordinate><Coordinate>" + std::to_string(p[2]) + "</Coordinate></CartesianPoint>";
    return s + "</PolyLoop></PlanarGeometry>";
}

}  // namespace

// Two storeys of 3 m, two 5 m × 6 m offices on each: every room has a south wall of 15 m² with a
// 2 m × 1.5 m window, a north wall of 15 m² with a 1 m × 1.2 m window and an end wall of 18 m².
TEST(BuildingMapping, TheTwoStoreyBuildingInMetresAndInFeetGivesTheRoomsAndAreasWorkedByHand) {
    for (const char* name : {"two_storey_metres.xml", "two_storey_feet.xml", "two_storey_utf16le_bom.xml"}) {
        const MappedBuilding b = mapped(fixtureBytes(name));
        SCOPED_TRACE(name);
        EXPECT_EQ(b.summary.rooms, 4);
        ASSERT_EQ(b.floorHeights.size(), 2u);
        EXPECT_NEAR(b.floorHeights[0], 3, 1e-4);
        EXPECT_NEAR(b.floorHeights[1], 3, 1e-4);
        EXPECT_NEAR(b.standardHeight, 3, 1e-4);
        EXPECT_NEAR(b.totalArea, 120, 1e-3);
        EXPECT_EQ(kind(b, "外墙").rows, 12);
        EXPECT_EQ(kind(b, "外墙").elements, 13) << "A1's south wall is drawn in two pieces";
        EXPECT_NEAR(kind(b, "外墙").area, 4 * (15 + 15 + 18), 1e-2);
        EXPECT_EQ(kind(b, "外窗").rows, 8);
        EXPECT_NEAR(kind(b, "外窗").area, 4 * (3 + 1.2), 1e-3);
        // Two rows, as the rooms of the upper storey alone have a roof: 2 × 30 m² = 60 m².
        EXPECT_EQ(kind(b, "屋面").rows, 2);
        EXPECT_NEAR(kind(b, "屋面").area, 60, 1e-3);
        EXPECT_EQ(kind(b, "内墙").rows, 0) << "every internal surface lies between two offices";

        // Rooms by storey, then name: 办公室A before 办公室B.
        ASSERT_EQ(rowsOf(b, 1001, face::RoomRow).size(), 1u);
        // A room's number is its storey × 1000 plus its place in the storey: 1001 is the first
        // room of the lowest storey, 2002 the second room of the next.
        const RoomInput room = inputsOf<RoomInput>(b, 1001)[0];
        EXPECT_EQ(room.name, "办公室A");
        EXPECT_NEAR(room.area(), 30, 1e-3);
        EXPECT_NEAR(room.height, 3, 1e-4);
        EXPECT_EQ(inputsOf<RoomInput>(b, 2002).at(0).name, "办公室B");
        EXPECT_EQ(directionsOf(b, 1001, face::ExternalWall), (std::vector<std::string>{"南", "西", "北"}));
        EXPECT_EQ(directionsOf(b, 1002, face::ExternalWall), (std::vector<std::string>{"东", "南", "北"}));

        // Rows of a kind come in the order 东, 南, 西, 北, and this room has no east wall, so the
        // south wall is the first.
        const WallInput south = inputsOf<WallInput>(b, 1001)[0];
        EXPECT_NEAR(south.grossArea(), 15, 1e-3) << "the two pieces merged into one gross wall";
        EXPECT_NEAR(south.width * south.height, 15, 1e-3);
        EXPECT_NEAR(south.u, 0.6, 1e-4);
        const WindowInput window = inputsOf<WindowInput>(b, 1001)[0];
        EXPECT_EQ(window.direction, "南");
        EXPECT_NEAR(window.width, 2, 1e-3);
        EXPECT_NEAR(window.height, 1.5, 1e-3);
        EXPECT_EQ(window.count, 1);
        EXPECT_NEAR(window.winterU, 2.5, 1e-4);
        // Three times the width plus three times the height, 10.5 m, where the bare outline of the
        // window would be 7 m.
        EXPECT_NEAR(window.jointLength, (2 + 1.5) * 3, 1e-2);
        EXPECT_NEAR(window.glassMm, 6, 1e-3);
        EXPECT_EQ(window.type, "双层塑钢窗") << "two glazes in a vinyl frame";
        EXPECT_NEAR(inputsOf<RoofInput>(b, 2001).at(0).u, 0.5, 1e-4);
        EXPECT_EQ(inputsOf<PeopleInput>(b, 1001).at(0).count, 4);
        EXPECT_NEAR(inputsOf<LightingInput>(b, 1001).at(0).power, 300, 0.01);
        EXPECT_NEAR(inputsOf<EquipmentInput>(b, 1001).at(0).power, 450, 0.01);
    }
}

// The north angle is added to the azimuth as drawn, and an angle in the settings replaces the one
// in the file. With 90°, south (180°) becomes 270°, 西, west becomes 北 and north becomes 东. The
// rows are then sorted by direction, so the list reads 东, 西, 北 and not in the order the walls were
// drawn.
TEST(BuildingMapping, TheNorthAngleTurnsEveryDirection) {
    struct Case {
        std::string fileAzimuth;
        std::optional<double> north;
        std::vector<std::string> walls;  // of room 1001, drawn south, west and north
    };
    const std::string metres = fixtureBytes("two_storey_metres.xml");
    for (const auto& c : {Case{"0", std::nullopt, {"南", "西", "北"}}, Case{"0", 90.0, {"东", "西", "北"}},
                          Case{"-45", std::nullopt, {"东南", "西南", "西北"}}, Case{"-45", 180.0, {"东", "南", "北"}}}) {
        std::string bytes = metres;
        // 18 is the length of the opening tag with its 0, so the closing tag stays in place.
        bytes.replace(bytes.find("<CADModelAzimuth>0"), 18, "<CADModelAzimuth>" + c.fileAzimuth);
        MappingSettings s = settings();
        s.north = c.north;
        const MappedBuilding b = mapped(bytes, s);
        EXPECT_EQ(directionsOf(b, 1001, face::ExternalWall), c.walls) << c.fileAzimuth;
        EXPECT_EQ(b.summary.northAngle, c.north.value_or(std::stod(c.fileAzimuth)));
    }
}

TEST(BuildingMapping, AWallDrawnInsideOutIsTurnedByTheRoomsCentroid) {
    // B1's east wall with its vertices in the other order: its normal points into the room.
    const std::string bytes = replacedPolygon(fixtureBytes("two_storey_metres.xml"), "B1-e",
                                              polygon({{10, 6, 3}, {10, 0, 3}, {10, 0, 0}, {10, 6, 0}}));
    const MappedBuilding b = mapped(bytes);
    // These are the directions the unaltered file gives too, so it is the note on B1-e that tells
    // the two apart.
    EXPECT_EQ(directionsOf(b, 1002, face::ExternalWall), (std::vector<std::string>{"东", "南", "北"}));
    EXPECT_TRUE(listed(b.summary.guessed, "B1-e"));
}

TEST(BuildingMapping, LayeredConstructionsGiveUValueAndTypeClassWorkedByHand) {
    MappingSettings s = settings();
    s.libraryWalls = {{"重墙", 1.2, "Ⅲ"}, {"轻墙", 2.0, "Ⅴ"}};
    const MappedBuilding b = mapped(fixtureBytes("layered_constructions.xml"), s);
    const auto walls = inputsOf<WallInput>(b, 1001);
    ASSERT_EQ(walls.size(), 4u);
    // 240 mm brick (λ 0.81, ρ 1800, c 1.05) and 20 mm plaster (λ 0.87, ρ 1700, c 1.05) between αw 18.6 and αn 8.7:
    // U = 1 / (1/18.6 + 0.24/0.81 + 0.02/0.87 + 1/8.7) = 2.0492;
    // D = 0.2963 × 10.551 + 0.02299 × 10.627 = 3.371, type Ⅳ (2.5 ≤ D < 3.5). Rows keep U to 0.001.
    const WallInput south = walls[1];  // 东, 南, 西, 北: the order of the direction list
    ASSERT_EQ(south.direction, "南");
    // The tolerance is far below the rounding step, so the unrounded 2.0492 would fail: the row
    // must hold the rounded value.
    EXPECT_NEAR(south.u, 2.049, 1e-12);
    // The second factor in each term of D is √(2π/86400 × λρc) with c in J: for the brick
    // √(7.272e-5 × 0.81 × 1800 × 1050) = 10.551.
    EXPECT_EQ(south.type, "Ⅳ");
    // The east wall's panel has no mass: its class is the library's nearest in U (1.5 is nearer 1.2 than 2.0).
    ASSERT_EQ(walls[0].direction, "东");
    EXPECT_NEAR(walls[0].u, 1.5, 1e-12);
    EXPECT_EQ(walls[0].type, "Ⅲ");
    EXPECT_TRUE(listed(b.summary.guessed, "R-e"));
    // 120 mm concrete (λ 1.74, ρ 2500, c 0.92) with an insulation given by its R only:
    // D = 0.12/1.74 × 17.06 = 1.18, type Ⅵ; U as the file gives it.
    const RoofInput roof = inputsOf<RoofInput>(b, 1001).at(0);
    EXPECT_NEAR(roof.u, 0.6, 1e-12);
    // The insulation adds nothing to D, since without a density and a specific heat it has no heat
    // storage to count; the concrete alone decides the class.
    EXPECT_EQ(roof.type, "Ⅵ");
    EXPECT_NEAR(roof.grossArea(), 30, 1e-9);
    const WindowInput window = inputsOf<WindowInput>(b, 1001).at(0);
    EXPECT_EQ(window.type, "单层铝合金窗");
    EXPECT_NEAR(window.glassMm, 5, 1e-9);
    EXPECT_EQ(inputsOf<PeopleInput>(b, 1001).at(0).count, 3) << "30 m² at 10 m² per person";
}

TEST(BuildingMapping, EverySurfaceTypeGoesWhereTheTableSays) {
    const MappedBuilding b = mapped(fixtureBytes("every_surface_type.xml"));
    EXPECT_EQ(b.summary.rooms, 2) << "the unconditioned store is no room";
    struct Expected {
        std::string kind;
        int rows;
        double area;
    };
    // Office 8 m × 6 m under a meeting room of the same size, beside an unconditioned store 3 m × 6 m.
    for (const auto& e : {Expected{"外墙", 3, 24 + 18 + 24},          // office south and west, meeting south
                          Expected{"外窗", 2, 2 * 1.5 + 1.5 * 2},     // a window and the glazed sliding door
                          Expected{"屋面", 1, 48 - 2},                // less its 1 m × 2 m skylight
                          Expected{"天窗", 1, 2},
                          Expected{"内墙", 2, 18 + 8 + 18}}) {        // office|store; exposed floor and ceiling over the store
        // Walls count with their windows in them, but the roof's row already has the skylight
        // taken off: 46 m² here, and 48 m² only together with the 天窗 row.
        EXPECT_EQ(kind(b, e.kind).rows, e.rows) << e.kind;
        EXPECT_NEAR(kind(b, e.kind).area, e.area, 1e-9) << e.kind;
        EXPECT_NEAR(rowsArea(b, e.kind), e.area, 0.01) << e.kind << ": the rows keep millimetres";
    }
    // This room's row is the 18 m² wall to the store. The other of the two rows therefore holds 8
    // + 18 = 26 m², the exposed floor and the ceiling over the store merged.
    const auto internal = inputsOf<InternalWallInput>(b, 1001).at(0);
    EXPECT_NEAR(internal.area(), 18, 1e-9);
    EXPECT_EQ(internal.u, 2.0);
    EXPECT_EQ(internal.neighbourTemperature, 29.6);
    for (const char* id : {"store", "o-air", "o-n", "o-g", "m-raised", "o-col", "m-air", "o-m", "shade", "column"})
        EXPECT_TRUE(listed(b.summary.skipped, id)) << id;
    // m-raised is in both lists: an element can be noted as guessed and as skipped.
    for (const char* id : {"o-door", "o-glassdoor", "m-x", "m-raised"}) EXPECT_TRUE(listed(b.summary.guessed, id)) << id;
}

TEST(BuildingMapping, ABuildingTheProjectCannotHoldIsRefusedNamingTheElement) {
    const std::string metres = fixtureBytes("two_storey_metres.xml");
    // Works on a fresh copy for each call, so that every case differs from the good file in one
    // place. The text goes before the first occurrence of the tag, which must exist.
    auto inserted = [&](const std::string& before, const std::string& text) {
        std::string s = metres;
        return s.insert(s.find(before), text);
    };
    struct Case {
        std::string bytes, expected;
    };
    // In turn: three points on one line, which enclose no area; a window moved to x = 6 to 7 m,
    // beyond the end of its 5 m wall; a space that no surface names; and a surface that names an
    // unknown space.
    for (const auto& c : {
             Case{replacedPolygon(metres, "A1-n", polygon({{0, 6, 0}, {2, 6, 0}, {4, 6, 0}})), "传热面“A1-n”的多边形退化"},
             Case{replacedPolygon(metres, "A1-wn", polygon({{7, 6, 1}, {6, 6, 1}, {6, 6, 2}, {7, 6, 2}})),
                  "开口“A1-wn”不在其所在的传热面“A1-n”之内"},
             Case{inserted("</Building>", "<Space id=\"lonely\" buildingStoreyIdRef=\"st1\"><Area>9</Area></Space>"),
                  "空间“lonely”没有任何传热面"},
             Case{inserted("</Campus>", "<Surface id=\"stray\" surfaceType=\"Roof\"><AdjacentSpaceId spaceIdRef=\"nowhere\"/></Surface>"),
                  "“nowhere”在文件中不存在"},
         })
        EXPECT_NE(mapRefusal(c.bytes).find(c.expected), std::string::npos) << mapRefusal(c.bytes);
}

TEST(BuildingMapping, AStoreyOfMoreThan999RoomsIsRefused) {
    Model m;
    m.storeys.push_back({"s", "一层", 0.0});
    // One room more than the limit. With numbers of storey × 1000 plus place, the thousandth room
    // of storey 1 would get 2000 and leave the range of its storey.
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "sp" + std::to_string(i);
        m.spaces.push_back(Space{id, "房间", "s", "", 10.0, 30.0, {}, {}, {}, {}, {}});
        // Each space needs a surface, as a space without one is refused for that reason and the
        // message would not be the one looked for. The walls stand side by side, 2 m each: 0 to 2,
        // 2 to 4 and so on.
        Surface wall;
        wall.id = "w" + std::to_string(i);
        wall.surfaceType = "ExteriorWall";
        wall.adjacentSpaces = {id};
        const double x = i * 2;
        wall.outline.polygon = {{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 0, 3}, {x, 0, 3}};
        m.surfaces.push_back(wall);
    }
    try {
        mapBuilding(m, settings());
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below does not take it for a refusal.
        FAIL() << "mapped";
    } catch (const Refused& r) {
        EXPECT_NE(r.message.find("999"), std::string::npos) << r.message;
    }
}

TEST(BuildingMapping, FloorsFromStoreyLevelsOrFromTheSpacesElevations) {
    const std::string metres = fixtureBytes("two_storey_metres.xml");
    // Cuts every stretch from one text to the end of the other. The search for the end starts
    // after the opening text, because for the attribute that text itself ends in the quote that
    // closes the stretch. Each pass shortens the string, so the loop ends.
    auto without = [](std::string s, const std::string& from, const std::string& to) {
        for (auto at = s.find(from); at != std::string::npos; at = s.find(from))
            s.erase(at, s.find(to, at + from.size()) + to.size() - at);
        return s;
    };
    struct Case {
        std::string name, bytes;
        bool guessed;  // the storeys were not taken from the file as they stand
    };
    // Removes the storey elements first, then the references to them in the spaces.
    const std::string noStoreys = without(without(metres, "<BuildingStorey", "</BuildingStorey>"), " buildingStoreyIdRef=\"", "\"");
    std::string basement = metres;
    basement.replace(basement.find("<Level>0</Level>"), 16, "<Level>-3</Level>");
    // The search does not hit the level of -3 just written, as the minus sign stands between the
    // tag and the digit.
    basement.replace(basement.find("<Level>3</Level>"), 16, "<Level>0</Level>");
    for (const auto& c : {Case{"no BuildingStorey: the spaces' floors at 0 m and 3 m", noStoreys, false},
                          Case{"the lower storey below ground", basement, true}}) {
        const MappedBuilding b = mapped(c.bytes);
        ASSERT_EQ(b.floorHeights.size(), 2u) << c.name;
        EXPECT_NEAR(b.floorHeights[0], 3, 1e-9) << c.name;
        EXPECT_NEAR(b.floorHeights[1], 3, 1e-9) << c.name << ": the top floor is as tall as its spaces";
        // Storeys are numbered from the lowest up, even when it lies below ground: the basement is
        // storey 1 and the floor at level 0 is storey 2.
        EXPECT_EQ(inputsOf<RoomInput>(b, 2001).at(0).name, "办公室A") << c.name;
        // The note is looked up by the storey's name. Without storeys in the file there is no such
        // name to list, so that case expects false.
        EXPECT_EQ(listed(b.summary.guessed, "一层"), c.guessed) << c.name;
    }
}

// A line break or tab in a name would split the rows of every report: such a
// space takes the name of its number and the building none, each noted.
TEST(BuildingMapping, NamesHoldingControlCharactersAreReplacedAndNoted) {
    std::string bytes = fixtureBytes("two_storey_metres.xml");
    // Changes the first occurrence, the room on the lower floor. The length is taken from the
    // string because find and replace count bytes: in UTF-8 these 17 characters take 23.
    bytes.replace(bytes.find("<Name>办公室A</Name>"), std::string("<Name>办公室A</Name>").size(), "<Name>办公\t室A</Name>");
    bytes.replace(bytes.find("<Name>两层试验楼</Name>"), std::string("<Name>两层试验楼</Name>").size(),
                  "<Name>两层\n试验楼</Name>");
    const MappedBuilding b = mapped(bytes);
    EXPECT_EQ(inputsOf<RoomInput>(b, 1001).at(0).name, "房间1001");
    EXPECT_TRUE(listed(b.summary.guessed, "A1"));
    EXPECT_EQ(inputsOf<RoomInput>(b, 2001).at(0).name, "办公室A") << "the same name on the upper floor stays";
    // The building has no number to make a name from, so its name is left empty.
    EXPECT_EQ(b.name, "");
    EXPECT_TRUE(listed(b.summary.guessed, "Building"));
}
