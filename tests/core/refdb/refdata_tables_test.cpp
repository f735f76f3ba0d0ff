// Validation of the shipped envelope library, materials, room names and
// infiltration factors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "base/numbers.h"
#include "refdata_shipped.h"

using namespace qinglan;
using qinglan::testing::shippedRows;

namespace {

const std::set<std::string> typeClasses = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};

// The abbreviation is the prefix a window's Name must start with, and K is the value its row must
// repeat.
struct WindowConstruction {
    const char* type;
    const char* abbreviation;
    double K;
};
const WindowConstruction windowConstructions[] = {
    {"单层木窗", "单木", 4.7},     {"双层木窗", "双木", 2.3},     {"单层钢窗", "单钢", 6.4},
    {"双层钢窗", "双钢", 3.0},     {"单层铝合金窗", "单铝", 6.4}, {"双层铝合金窗", "双铝", 3.0},
    {"单层塑钢窗", "单塑", 4.7},   {"双层塑钢窗", "双塑", 2.3},
};

// The match is on the whole type text. The result points into the static array, so it stays valid
// for the entire run; a type outside the array gives null, which the caller must rule out before
// using it.
const WindowConstruction* constructionOf(const std::string& type) {
    for (const auto& c : windowConstructions)
        if (type == c.type) return &c;
    return nullptr;
}

}  // namespace

TEST(ShippedLibrary, EveryKindHasUniqueNamesAndPositiveUValues) {
    auto rows = shippedRows(files::library);
    // Names are collected per kind, so the same name may stand once under each of two kinds.
    std::map<int64_t, std::set<std::string>> names;
    for (const auto& row : rows) {
        auto kind = row.integer("TY");
        EXPECT_TRUE(kind == 1 || kind == 3 || kind == 4 || kind == 5) << row.text("Name");
        EXPECT_FALSE(row.isEmpty("Name"));
        EXPECT_TRUE(names[kind].insert(row.text("Name")).second) << row.text("Name") << " twice";
        EXPECT_GT(row.real("K"), 0) << row.text("Name");
    }
    // Indexing the map creates an empty set for a kind that never occurred, so a missing kind is
    // reported here instead of going unnoticed.
    for (int kind : {1, 3, 4, 5}) EXPECT_FALSE(names[kind].empty()) << "no entry of kind " << kind;
}

TEST(ShippedLibrary, WallsAndRoofsHaveATypeClass) {
    for (const auto& row : shippedRows(files::library)) {
        auto kind = row.integer("TY");
        // Kinds 1 and 4 pass without a look at their Type, as this rule holds for 3 and 5 alone.
        if (kind == 3 || kind == 5) EXPECT_EQ(typeClasses.count(row.text("Type")), 1u) << row.text("Name");
    }
}

TEST(ShippedLibrary, WindowsFollowTheWindowTypeRule) {
    for (const auto& row : shippedRows(files::library)) {
        if (row.integer("TY") != 1) continue;
        const auto* construction = constructionOf(row.text("Type"));
        // This has to be fatal because the checks below dereference the pointer. It ends the whole
        // test, so the rows after an unknown type are not looked at in that run.
        ASSERT_NE(construction, nullptr) << row.text("Name") << " type " << row.text("Type");
        double w = row.real("Width"), h = row.real("Height");
        EXPECT_EQ(row.text("Name"), fmt::format("{}{}X{}", construction->abbreviation, formatGeneral(w), formatGeneral(h)));
        EXPECT_DOUBLE_EQ(row.real("K"), construction->K) << row.text("Name");
        // Width and Height are in millimetres, Length in metres and Area in square metres. A
        // window of 1500 by 1200 needs a Length of (1500 + 1200) / 1000 * 3 = 8.1 and an Area of
        // 1.5 * 1.2 = 1.8. The tolerance absorbs binary rounding of such products.
        EXPECT_NEAR(row.real("Length"), (w + h) / 1000 * 3, 1e-9) << row.text("Name");
        EXPECT_NEAR(row.real("Area"), w / 1000 * h / 1000, 1e-9) << row.text("Name");
        EXPECT_GT(row.real("Hou_glass"), 0) << row.text("Name");
    }
}

TEST(ShippedMaterials, EachMaterialOnceWithItsThreeProperties) {
    auto rows = shippedRows(files::materials);
    // The count is pinned, so adding or removing a material means changing this number too.
    EXPECT_EQ(rows.size(), 46u);
    std::set<std::string> names;
    for (const auto& row : rows) {
        EXPECT_TRUE(names.insert(row.text("Name")).second) << row.text("Name") << " twice";
        // Emptiness is tested first, so an empty cell fails without being read as a number.
        for (const char* field : {"Ruo", "K", "C"})
            EXPECT_TRUE(!row.isEmpty(field) && row.real(field) > 0) << row.text("Name") << " " << field;
    }
}

TEST(ShippedRoomNames, EachPairOnceAndTheNamesOfATypeAdjacent) {
    auto rows = shippedRows(files::roomNames);
    EXPECT_EQ(rows.size(), 130u);
    std::set<std::pair<std::string, std::string>> pairs;
    std::set<std::string> closedTypes;
    std::string current;
    for (const auto& row : rows) {
        EXPECT_FALSE(row.isEmpty("Building") || row.isEmpty("RoomName"));
        EXPECT_TRUE(pairs.insert({row.text("Building"), row.text("RoomName")}).second)
            << row.text("Building") << " " << row.text("RoomName");
        // Rows of the running type need no more checks. When the type changes, the old one is
        // closed, and a closed type may not come back: A, A, B passes, while A, B, A fails at the
        // third row because A was closed when B began.
        if (row.text("Building") == current) continue;
        EXPECT_EQ(closedTypes.count(row.text("Building")), 0u) << row.text("Building") << " is split";
        closedTypes.insert(current);
        current = row.text("Building");
    }
}

TEST(ShippedInfiltration, EveryCityOfTheClimateTableHasEightFactors) {
    std::map<std::string, int> factorRows;
    for (const auto& row : shippedRows(files::infiltration)) {
        ++factorRows[row.text("City")];
        for (const char* field : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"})
            EXPECT_TRUE(!row.isEmpty(field) && row.real(field) > 0 && row.real(field) <= 1)
                << row.text("City") << " " << field;
    }
    // A city without a factor row counts 0 and one entered twice counts 2, so both fail. Cities
    // that only the factor table knows are not reported.
    for (const auto& city : shippedRows(files::climate))
        EXPECT_EQ(factorRows[city.text("City")], 1) << city.text("City");
}
