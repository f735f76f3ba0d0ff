// Validation of the shipped climate table: what the engines read is there and
// physically possible, and every city is found by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "base/numbers.h"
#include "cooling/cltd/place_names.h"
#include "refdata_shipped.h"

using namespace qinglan;
using qinglan::testing::shippedRows;

namespace {

// Stations of GB 50736 without a summer wet-bulb record; cooling refuses them with its message.
const std::set<std::string> withoutWetBulb = {"罗甸", "咸阳", "精河", "阿克苏", "塔城", "乌恰"};

// Names a row in failure messages, province first.
std::string cityOf(const Row& row) { return row.text("Province") + " " + row.text("City"); }

// Degrees-minutes form: 30.3 is 30°30′.
double decimalDegrees(double degreesMinutes) {
    // Minutes are the two digits after the point, so the fraction is divided by 0.6: 30.3 gives 30
    // + 0.3 / 0.6 = 30.5, and 39.48 gives 39.8.
    double whole = std::trunc(degreesMinutes);
    return whole + (degreesMinutes - whole) / 0.6;
}

// Two digits after the point can hold up to 99, but minutes end at 59: 39.48 gives 48 and passes,
// 39.75 gives 75 and fails. Rounding is needed because the binary fraction times 100 may land just
// beside the whole number.
bool minutesBelowSixty(double degreesMinutes) {
    double minutes = std::round((degreesMinutes - std::trunc(degreesMinutes)) * 100);
    return minutes < 60;
}

struct Range {
    const char* field;
    double low, high;
};

}  // namespace

// The table is read once for the whole suite and shared by its tests, which get it as a const
// reference so that none can change what the next one sees.
class ShippedClimate : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rows_ = new std::vector<Row>(shippedRows(files::climate)); }
    static void TearDownTestSuite() { delete rows_; }
    const std::vector<Row>& rows() const { return *rows_; }

private:
    static std::vector<Row>* rows_;
};

std::vector<Row>* ShippedClimate::rows_ = nullptr;

TEST_F(ShippedClimate, HoldsEveryStationOfTheCsv) {
    std::ifstream csv(std::filesystem::path(QINGLAN_TEST_SOURCE_DIR) / "data/refdata/climate.csv");
    size_t lines = 0;
    for (std::string line; std::getline(csv, line);) lines += !trim(line).empty();
    // One line is the header. A CSV that could not be opened gives 0 lines, and 0 - 1 wraps to a
    // huge size_t, so the comparison fails then too.
    EXPECT_EQ(rows().size(), lines - 1);
    EXPECT_EQ(rows().size(), 294u) << "the stations of GB 50736-2012 Appendix A";
}

TEST_F(ShippedClimate, EveryValueTheEnginesReadIsPresent) {
    // A 0 is a value (杭州 heats at 0 °C); only an empty field is missing.
    for (const auto& row : rows()) {
        for (const char* field : {"Bw", "Dj", "Px", "Pd", "Txk", "Txd", "Tdn", "Tdk", "Tdm", "Vdm"})
            EXPECT_FALSE(row.isEmpty(field)) << cityOf(row) << " has no " << field;
        // Compared both ways: a station missing from the list must have Twx, and a listed one must
        // not, so the list has to be updated when a value is added.
        EXPECT_EQ(row.isEmpty("Twx"), withoutWetBulb.count(row.text("City")) == 1)
            << cityOf(row) << ": only the stations without a wet-bulb record lack Twx";
        EXPECT_FALSE(row.isEmpty("Province")) << cityOf(row);
        EXPECT_FALSE(row.isEmpty("City")) << cityOf(row);
    }
}

TEST_F(ShippedClimate, TheExtremeMinimumIsNotStoredAsTheLowestDailyMean) {
    for (const auto& row : rows()) EXPECT_TRUE(row.isEmpty("Tdl")) << cityOf(row);
}

TEST_F(ShippedClimate, ValuesLieInPhysicalRanges) {
    // Limits are inclusive. The lower limit of 1 for the last three also rejects a stored 0 or a
    // fraction of one. Empty fields are skipped here, since the test for presence covers those
    // that are required.
    const Range ranges[] = {{"Pd", 500, 1100}, {"Px", 500, 1100}, {"Vdm", 0, 15},  {"Vd", 0, 15},
                            {"Vx", 0, 15},     {"Tdm", 1, 100},   {"Tm", 1, 100}, {"Txm", 1, 100}};
    for (const auto& row : rows()) {
        double lat = row.real("Bw"), lon = row.real("Dj");
        EXPECT_TRUE(minutesBelowSixty(lat) && minutesBelowSixty(lon)) << cityOf(row) << " " << lat << " " << lon;
        EXPECT_TRUE(decimalDegrees(lat) >= 18 && decimalDegrees(lat) <= 54) << cityOf(row) << " latitude " << lat;
        EXPECT_TRUE(decimalDegrees(lon) >= 73 && decimalDegrees(lon) <= 135) << cityOf(row) << " longitude " << lon;
        for (const auto& [field, low, high] : ranges)
            if (!row.isEmpty(field))
                EXPECT_TRUE(row.real(field) >= low && row.real(field) <= high)
                    << cityOf(row) << " " << field << " " << row.real(field);
        if (!row.isEmpty("Twx"))
            EXPECT_LT(row.real("Twx"), row.real("Txk")) << cityOf(row) << ": wet bulb below dry bulb";
        // The daily mean must be strictly lower, whereas the two winter temperatures below may be
        // equal.
        EXPECT_LT(row.real("Txd"), row.real("Txk")) << cityOf(row) << ": daily mean below the design dry bulb";
        EXPECT_LE(row.real("Tdk"), row.real("Tdn")) << cityOf(row) << ": winter AC design at most the heating design";
    }
}

TEST_F(ShippedClimate, EachCityOnceAndTheRowsOfAProvinceAdjacent) {
    // Counted by city name alone, without the province, so two provinces may not share a city name
    // either.
    std::map<std::string, int> cities;
    std::set<std::string> closedProvinces;
    std::string current;
    for (const auto& row : rows()) {
        EXPECT_EQ(++cities[row.text("City")], 1) << row.text("City") << " occurs twice";
        // A province is closed once another one follows it. For the order A, A, B, A the step to B
        // closes A, and the last A is then found among the closed ones and reported as split.
        if (row.text("Province") == current) continue;
        EXPECT_EQ(closedProvinces.count(row.text("Province")), 0u) << row.text("Province") << " is split";
        closedProvinces.insert(current);
        current = row.text("Province");
    }
}

TEST_F(ShippedClimate, ThePlacesOfThePickerHaveARowUnderTheirName) {
    // The picker names 贵阳 and 二连浩特 "贵州" and "二连"; the code's table lacks 台北, 敦煌 and 库车.
    const std::set<std::string> namedOtherwiseOrMissing = {"贵州", "二连", "台北", "敦煌", "库车"};
    std::set<std::string> cities;
    for (const auto& row : rows()) cities.insert(row.text("City"));
    // The set holds a name once at most, so a count of 1 only means the place is present; repeated
    // rows are caught by the test above.
    for (const auto& place : placeNames())
        if (!namedOtherwiseOrMissing.count(place)) EXPECT_EQ(cities.count(place), 1u) << place;
    EXPECT_EQ(cities.count("贵阳"), 1u);
    EXPECT_EQ(cities.count("二连浩特"), 1u);
}
