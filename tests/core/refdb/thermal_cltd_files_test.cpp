// The shipped cooling-load temperature files, checked for what must hold
// physically whatever the exact values.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include <gtest/gtest.h>

#include "cooling/cltd/cltd_tables.h"
#include "cooling/cltd/place_names.h"
#include "cooling/outdoor_temperature.h"
#include "cooling/solar/solar_on_surface.h"

namespace qinglan {
namespace {

constexpr int south = 1, west = 3, north = 5, east = 7, roof = 9;
constexpr std::array<double, 8> azimuthOf{0, -45, -90, -135, 180, 135, 90, 45};

int peakHour(const HourlySeries& t) { return static_cast<int>(std::max_element(t.begin(), t.end()) - t.begin()) + 1; }
double swing(const HourlySeries& t) { return *std::max_element(t.begin(), t.end()) - *std::min_element(t.begin(), t.end()); }
double mean(const HourlySeries& t) { return std::accumulate(t.begin(), t.end(), 0.0) / 24; }

class CltdFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables_ = new CltdTables(CltdTables::load(QINGLAN_TEST_SHIPPED_DIR)); }
    static void TearDownTestSuite() { delete tables_; }

    static const HourlySeries& table(int type, int orientation) {
        return tables_->coolingLoadTemperatures(type, orientation);
    }
    static const PlaceCorrection& place(const std::string& name) {
        for (const auto& p : tables_->places())
            if (p.name == name) return p;
        throw std::runtime_error("no place " + name);
    }
    // Hours from the sol-air peak to the table's peak, modulo 24.
    static int lagAfterSolAir(int type, int orientation);
    static inline CltdTables* tables_ = nullptr;
};

// Outdoor air of our Beijing tables: the design day's shape at the printed
// tables' daily mean, 28.75 + (33.5 − 29.6)·β(h)/0.52.
HourlySeries tablesAir() {
    HourlySeries t;
    for (int h = 0; h < 24; ++h) t[h] = 28.75 + 3.9 * dailyTemperatureCoefficients[h] / 0.52;
    return t;
}

// Total irradiance of Beijing's design day on a surface, W/m².
HourlySeries irradiance(int orientation) {
    const bool horizontal = orientation == roof;
    auto sun = SolarOnSurface(4, 3, 39.8, 116 + 28 / 60.0, horizontal ? 0 : 90,
                              horizontal ? 0 : azimuthOf[orientation - 1]);
    HourlySeries I;
    for (int h = 0; h < 24; ++h) I[h] = sun->direct[h] + sun->diffuse[h];
    return I;
}

// Hour of the highest sol-air temperature on a dark surface (the factors on the
// irradiance move the peak by less than an hour, so they are left out).
int solAirPeakHour(int orientation) {
    const HourlySeries I = irradiance(orientation), air = tablesAir();
    HourlySeries t;
    for (int h = 0; h < 24; ++h) t[h] = air[h] + 0.9 * I[h] / 18.6;
    return peakHour(t);
}

int CltdFiles::lagAfterSolAir(int type, int orientation) {
    return ((peakHour(table(type, orientation)) - solAirPeakHour(orientation)) % 24 + 24) % 24;
}

TEST_F(CltdFiles, HoldThePickerPlacesInItsOrderAndTenthsOfADegree) {
    ASSERT_EQ(tables_->places().size(), placeNames().size());
    for (size_t i = 0; i < placeNames().size(); ++i) {
        const auto& p = tables_->places()[i];
        EXPECT_EQ(p.name, placeNames()[i]);
        for (double v : p.classes1to4) EXPECT_EQ(v, std::round(v)) << p.name;
        for (double v : p.classes5to6) EXPECT_EQ(v, std::round(v)) << p.name;
    }
    for (double v : place("北京").classes1to4) EXPECT_EQ(v, 0);
    for (double v : place("北京").classes5to6) EXPECT_EQ(v, 0);
    for (int type = 1; type <= 6; ++type)
        for (int o = 1; o <= 9; ++o)
            for (double v : table(type, o)) EXPECT_NEAR(v * 10, std::round(v * 10), 1e-9);
}

TEST_F(CltdFiles, LightRoofsPeakInTheAfternoon) {
    for (int type : {5, 6}) {
        EXPECT_GE(peakHour(table(type, roof)), 12) << type;
        EXPECT_LE(peakHour(table(type, roof)), 18) << type;
    }
}

TEST_F(CltdFiles, WestWallsPeakLaterThanEastWalls) {
    for (int type : {4, 5, 6}) EXPECT_GT(peakHour(table(type, west)), peakHour(table(type, east))) << type;
}

TEST_F(CltdFiles, HeavierClassesSwingLessAndLagLonger) {
    for (int o = 1; o <= 9; ++o)
        for (int type = 1; type < 6; ++type) {
            EXPECT_LT(swing(table(type, o)), swing(table(type + 1, o))) << "class " << type << " orientation " << o;
            EXPECT_GT(lagAfterSolAir(type, o), lagAfterSolAir(type + 1, o)) << "class " << type << " orientation " << o;
        }
}

TEST_F(CltdFiles, TheDailyMeanIsTheSameForEveryClass) {
    // Mass only shifts and damps the daily swing; the two last digits may differ by the rounding to tenths.
    for (int o = 1; o <= 9; ++o)
        for (int type = 2; type <= 6; ++type) EXPECT_NEAR(mean(table(type, o)), mean(table(1, o)), 0.05);
}

TEST_F(CltdFiles, NorthCorrectionFollowsTheDailyMeanAirTemperature) {
    struct Case { const char* name; double Txd; };
    for (auto [name, Txd] : {Case{"哈尔滨", 26.3}, Case{"上海", 30.8}, Case{"广州", 30.7}, Case{"海口", 30.5},
                             Case{"昆明", 22.4}, Case{"拉萨", 19.2}, Case{"重庆", 32.3}, Case{"乌鲁木齐", 28.3}})
        EXPECT_NEAR(place(name).classes1to4[north - 1] / 10, Txd - 29.6, 1.2) << name;
}

TEST_F(CltdFiles, EastAndWestCorrectionsAreClose) {
    // The peaks of light walls keep some asymmetry where the sun runs far
    // from the clock (the far west), since the air temperature follows the clock.
    for (const auto& p : tables_->places()) {
        EXPECT_LE(std::abs(p.classes1to4[east - 1] - p.classes1to4[west - 1]), 5) << p.name;
        EXPECT_LE(std::abs(p.classes5to6[east - 1] - p.classes5to6[west - 1]), 20) << p.name;
    }
}

TEST_F(CltdFiles, BeijingMeansAreThePrintedAirPlusTheCalibratedTextbookIrradiance) {
    // t̄_l = t̄_z = t̄_w + c × 0.9 × Ī / 18.6 (− 3.5 on the roof) for every
    // class, Ī the textbook's daily mean at 40° N (S 130, W and E 186, N 79,
    // roof 333 W/m²) and t̄_w = 28.75 + 7.5 × Σβ/24 = 28.7406. c is the least
    // squares fit of the solar term a = 0.9 × Ī / 18.6 (S 6.2903, W and E
    // 9.0000, N 3.8226) to the printed daily means m (E 887.7, S 831.1,
    // W 887.6, N 773.2, each / 24): c = Σ a(m − t̄_w) / Σ a² = 0.91930.
    struct Case { int orientation; double mean; };
    for (auto [o, want] : {Case{south, 34.523}, Case{west, 37.014}, Case{north, 32.255}, Case{east, 37.014},
                           Case{roof, 40.053}})
        for (int type = 1; type <= 6; ++type) EXPECT_NEAR(mean(table(type, o)), want, 0.05) << type << " " << o;

    // A diagonal's factor on the model's irradiance is the mean of its two neighbours'.
    auto factor = [](int o) { return (mean(table(2, o)) - 28.7406) * 18.6 / 0.9 / mean(irradiance(o)); };
    struct Diagonal { int orientation, left, right; };
    for (auto [o, a, b] : {Diagonal{2, south, west}, Diagonal{4, west, north}, Diagonal{6, north, east},
                           Diagonal{8, east, south}})
        EXPECT_NEAR(factor(o), (factor(a) + factor(b)) / 2, 0.01) << o;
}

TEST_F(CltdFiles, ClassTwoFollowsThePublishedBeijingWall) {
    // The one published Beijing wall table (type not given; its swing lies
    // between our classes Ⅰ and Ⅲ), its entries labelled 0:00 to 23:00:
    // program hour h is compared with the entry labelled h mod 24.
    struct Case { int orientation; std::array<double, 24> byLabel; };
    const Case cases[] = {
        {east, {38.5, 38.4, 38.2, 38.0, 37.6, 37.3, 36.9, 36.4, 36.0, 35.5, 35.2, 35.0,
                35.0, 35.2, 35.6, 36.1, 36.6, 37.1, 37.5, 37.9, 38.2, 38.4, 38.5, 38.6}},
        {south, {36.1, 36.2, 36.2, 36.1, 35.9, 35.6, 35.3, 35.0, 34.6, 34.2, 33.9, 33.5,
                 33.2, 32.9, 32.8, 32.9, 33.1, 33.4, 33.9, 34.4, 34.9, 35.3, 35.7, 36.0}},
        {west, {38.5, 38.9, 39.1, 39.2, 39.1, 38.9, 38.6, 38.2, 37.8, 37.3, 36.8, 36.3,
                35.9, 35.5, 35.2, 34.9, 34.8, 34.8, 34.9, 35.3, 35.8, 36.5, 37.3, 38.0}},
        {north, {33.1, 33.2, 33.2, 33.2, 33.1, 33.0, 32.8, 32.6, 32.3, 32.1, 31.8, 31.6,
                 31.4, 31.3, 31.2, 31.2, 31.3, 31.4, 31.6, 31.8, 32.1, 32.4, 32.6, 32.9}},
    };
    for (const auto& [o, byLabel] : cases) {
        HourlySeries published;
        for (int h = 1; h <= 24; ++h) published[h - 1] = byLabel[h % 24];
        const HourlySeries& ours = table(2, o);
        EXPECT_GT(swing(published), swing(table(1, o))) << o;
        EXPECT_LT(swing(published), swing(table(3, o))) << o;
        EXPECT_NEAR(mean(ours), mean(published), 0.2) << o;
        double squares = 0;
        for (int h = 0; h < 24; ++h)
            squares += std::pow((ours[h] - mean(ours)) - (published[h] - mean(published)), 2);
        EXPECT_LE(std::sqrt(squares / 24), 0.25) << o;
        const int apart = std::abs(peakHour(ours) - peakHour(published));
        EXPECT_LE(std::min(apart, 24 - apart), 1) << o;
    }
}

}  // namespace
}  // namespace qinglan
