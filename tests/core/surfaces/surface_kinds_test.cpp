/*
 * Checks the translation between the flat surfaces row and a typed input for each FaceNo from 0 to
 * 10, where one column means different things for different kinds. numbered() fills a row with
 * distinct values, as() sends it through inputOf and unpacks the expected type, and the tests
 * compare the fields with the values of the columns they should come from. The way back goes
 * through rowOf and is compared column by column. The remaining tests cover the area rules and the
 * column and unit reported for a field.
 */
#include <gtest/gtest.h>

#include "surfaces/surface_kinds.h"

namespace qinglan {
namespace {

// Every column holds a different value, so a field read from the wrong column shows.
SurfaceRow numbered(int64_t faceNo) {
    SurfaceRow row;
    row.RoomNo = 1001;
    row.FaceNo = faceNo;
    row.RoomName = "名";
    // The value tells the column: a winterU of 5 can only have come from K2, and an areaOverride
    // of 7 only from K4.
    row.Width = 1, row.Height = 2, row.K = 3, row.K1 = 4, row.K2 = 5, row.K3 = 6, row.K4 = 7;
    row.Direction = "向";
    row.Type1 = "一", row.Type2 = "二", row.Type3 = "三", row.Type4 = "四";
    return row;
}

// A wrong alternative is reported by the EXPECT, and a default Input is then returned. std::get on
// the wrong alternative would throw and hide the field checks that follow.
template <class Input>
Input as(int64_t faceNo) {
    const SurfaceInput input = inputOf(numbered(faceNo));
    EXPECT_TRUE(std::holds_alternative<Input>(input)) << "FaceNo " << faceNo;
    return std::holds_alternative<Input>(input) ? std::get<Input>(input) : Input{};
}

// What each column holds per kind, as the surfaces table is laid out.
TEST(SurfaceKinds, EachKindReadsItsQuantitiesFromTheirColumns) {
    // The room keeps its length in K, because Width and Height already hold its width and height.
    // Temperature, humidity and fresh-air rate follow in K1 to K3.
    const auto room = as<RoomInput>(0);
    EXPECT_EQ(room.name, "名");
    EXPECT_EQ((std::array{room.width, room.height, room.length, room.temperature, room.humidity, room.freshAirRate,
                          room.areaOverride}),
              (std::array<double, 7>{1, 2, 3, 4, 5, 6, 7}));

    const auto wall = as<WallInput>(1);
    EXPECT_EQ((std::array{wall.width, wall.height, wall.u, wall.areaOverride}), (std::array<double, 4>{1, 2, 3, 7}));
    EXPECT_EQ(wall.direction, "向");
    EXPECT_EQ(wall.type, "一");

    // For a window K is the glass thickness and the U value sits in K2, whereas a wall has its U
    // value in K. Type1 to Type4 are all in use here.
    const auto window = as<WindowInput>(2);
    EXPECT_EQ((std::array{window.width, window.height, window.glassMm, window.count, window.winterU,
                          window.jointLength}),
              (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ((std::array{window.direction, window.type, window.innerShade, window.outerShade, window.specification}),
              (std::array<std::string, 5>{"向", "一", "二", "三", "四"}));

    // A roof has no height, so the Height column holds its length; the skylight and the water
    // surface below do the same.
    const auto roof = as<RoofInput>(3);
    EXPECT_EQ((std::array{roof.width, roof.length, roof.u, roof.areaOverride}), (std::array<double, 4>{1, 2, 3, 7}));
    EXPECT_EQ(roof.type, "一");

    const auto inner = as<InternalWallInput>(4);
    EXPECT_EQ((std::array{inner.width, inner.height, inner.u, inner.neighbourTemperature}),
              (std::array<double, 4>{1, 2, 3, 4}));

    const auto skylight = as<SkylightInput>(5);
    EXPECT_EQ((std::array{skylight.width, skylight.length, skylight.glassMm, skylight.panes}),
              (std::array<double, 4>{1, 2, 3, 4}));

    // Direction holds the labour category of people, and Height and K hold hours. Code that treats
    // Direction as a compass point has to look at FaceNo first.
    const auto people = as<PeopleInput>(6);
    EXPECT_EQ((std::array{people.count, people.start, people.end, people.clustering}),
              (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(people.labour, "向");

    const auto lighting = as<LightingInput>(7);
    EXPECT_EQ((std::array{lighting.power, lighting.on, lighting.off}), (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(lighting.lamp, "向");

    const auto equipment = as<EquipmentInput>(8);
    EXPECT_EQ((std::array{equipment.power, equipment.start, equipment.stop}), (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(equipment.type, "向");

    // Height is taken by the moisture, so the two hours sit in K and K1, one column later than for
    // equipment.
    const auto other = as<OtherLoadInput>(9);
    EXPECT_EQ((std::array{other.coolingLoad, other.moisture, other.start, other.stop}),
              (std::array<double, 4>{1, 2, 3, 4}));

    const auto water = as<WaterInput>(10);
    EXPECT_EQ((std::array{water.width, water.length, water.temperature}), (std::array<double, 3>{1, 2, 3}));
}

TEST(SurfaceKinds, AFaceNoOutsideTheKindsIsNoKind) {
    // −1 and 11 are the nearest numbers outside the range 0 to 10. They give the empty alternative
    // std::monostate and no exception.
    for (int64_t faceNo : {-1, 11, 100})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(inputOf(numbered(faceNo)))) << faceNo;
}

// Compares 15 columns. A column added to SurfaceRow has to be added on both sides here, or a
// difference in it goes unnoticed.
bool sameRow(const SurfaceRow& a, const SurfaceRow& b) {
    return std::tie(a.RoomNo, a.FaceNo, a.RoomName, a.Width, a.Height, a.K, a.Direction, a.K1, a.K2, a.K3, a.K4,
                    a.Type1, a.Type2, a.Type3, a.Type4) ==
           std::tie(b.RoomNo, b.FaceNo, b.RoomName, b.Width, b.Height, b.K, b.Direction, b.K1, b.K2, b.K3, b.K4,
                    b.Type1, b.Type2, b.Type3, b.Type4);
}

// Written back, a kind keeps the columns it uses and leaves the others empty.
TEST(SurfaceKinds, AKindWrittenBackKeepsItsColumnsAndEmptiesTheRest) {
    // A window uses every column but RoomName and K4, so the expected row is the numbered one with
    // those two emptied.
    SurfaceRow window = numbered(2);
    window.RoomName.clear();
    window.K4 = 0;
    EXPECT_TRUE(sameRow(rowOf(1001, inputOf<WindowInput>(numbered(2))), window));

    // People use few columns, so the expected row starts from a default one. This relies on
    // SurfaceRow's defaults being what rowOf leaves in unused columns.
    SurfaceRow people;
    people.RoomNo = 2003;
    people.FaceNo = 6;
    people.Width = 1, people.Height = 2, people.K = 3, people.K1 = 4;
    people.Direction = "向";
    // The source row says room 1001 but 2003 is expected, so the room number must come from the
    // argument of rowOf, while FaceNo 6 follows from the input's type.
    EXPECT_TRUE(sameRow(rowOf(2003, inputOf<PeopleInput>(numbered(6))), people));
}

TEST(SurfaceKinds, AreasTakeTheOverrideWhenNotZero) {
    RoomInput room;
    // The floor area is 4 × 6 = 24. The height of 3 must not enter, or the result would be 72.
    room.width = 4, room.length = 6, room.height = 3;
    EXPECT_DOUBLE_EQ(room.area(), 24);
    room.areaOverride = 30;
    EXPECT_DOUBLE_EQ(room.area(), 30);

    WallInput wall;
    wall.width = 10, wall.height = 3;
    EXPECT_DOUBLE_EQ(wall.grossArea(), 30);
    // The override 12 is smaller than 10 × 3 = 30 and still wins: it replaces the product and is
    // not a lower or upper bound.
    wall.areaOverride = 12;
    EXPECT_DOUBLE_EQ(wall.grossArea(), 12);

    RoofInput roof;
    roof.width = 4, roof.length = 6;
    EXPECT_DOUBLE_EQ(roof.grossArea(), 24);

    WindowInput window;
    // One window has 1.5 × 1.2 = 1.8 m², and the count of 2 doubles it to 3.6.
    window.width = 1.5, window.height = 1.2, window.count = 2;
    EXPECT_DOUBLE_EQ(window.glazedArea(), 3.6);
}

// The unit the input dialog labels each field with.
TEST(SurfaceKinds, FieldsNameTheirColumnAndKindOfQuantity) {
    struct Case {
        std::string_view column;
        FieldKind kind;
        std::string_view wantColumn;
        FieldKind wantKind;
    };
    // Column and quantity are looked up by member pointer, so no row or input object is needed.
    // The column alone would not give the quantity: K1 is a count for a window, a temperature for
    // an internal wall and a fraction for people.
    const Case cases[] = {
        {columnOf(&RoomInput::humidity), fieldKindOf(&RoomInput::humidity), "K2", FieldKind::RelativeHumidity},
        {columnOf(&RoomInput::freshAirRate), fieldKindOf(&RoomInput::freshAirRate), "K3", FieldKind::FreshAirRate},
        {columnOf(&WallInput::areaOverride), fieldKindOf(&WallInput::areaOverride), "K4", FieldKind::Area},
        {columnOf(&WindowInput::glassMm), fieldKindOf(&WindowInput::glassMm), "K", FieldKind::GlassThickness},
        {columnOf(&WindowInput::count), fieldKindOf(&WindowInput::count), "K1", FieldKind::Count},
        {columnOf(&WindowInput::winterU), fieldKindOf(&WindowInput::winterU), "K2", FieldKind::UValue},
        {columnOf(&WindowInput::jointLength), fieldKindOf(&WindowInput::jointLength), "K3", FieldKind::Length},
        {columnOf(&WindowInput::specification), fieldKindOf(&WindowInput::specification), "Type4", FieldKind::Name},
        {columnOf(&RoofInput::length), fieldKindOf(&RoofInput::length), "Height", FieldKind::Length},
        {columnOf(&InternalWallInput::neighbourTemperature), fieldKindOf(&InternalWallInput::neighbourTemperature),
         "K1", FieldKind::Temperature},
        {columnOf(&PeopleInput::start), fieldKindOf(&PeopleInput::start), "Height", FieldKind::Hour},
        {columnOf(&PeopleInput::clustering), fieldKindOf(&PeopleInput::clustering), "K1", FieldKind::Fraction},
        {columnOf(&LightingInput::power), fieldKindOf(&LightingInput::power), "Width", FieldKind::Power},
        {columnOf(&OtherLoadInput::moisture), fieldKindOf(&OtherLoadInput::moisture), "Height",
         FieldKind::MoistureRate},
        {columnOf(&WaterInput::temperature), fieldKindOf(&WaterInput::temperature), "K", FieldKind::Temperature},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.column, c.wantColumn);
        EXPECT_EQ(c.kind, c.wantKind) << c.wantColumn;
    }
}

}  // namespace
}  // namespace qinglan
