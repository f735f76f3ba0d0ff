/*
 * Writes small table and place files into a temporary directory, loads them as cooling-load
 * temperature tables and checks the lookup, the correction factors and the resulting envelope
 * loads. The stored numbers encode their own position, so a wrong record, hour or group shows up
 * as a wrong value. The later cases follow the place a PlaceChoice settles on: it keeps its answer
 * between lookups until clear(), so each case reuses one object and counts the questions in the
 * reporter.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "cooling/cltd/cltd_tables.h"
#include "cooling/cltd/envelope_cooling_load.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/cltd/place_names.h"
#include "store/catalogue.h"
#include "store/record_file.h"
#include "store/store_error.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDir;

namespace {

// wall_t.dat where table r, hour h holds r + h / 100, and Place_t.dat with the
// given places: correction i of the class 1-4 group = base + i, of the class
// 5-6 group = base + 100 + i (tenths of a degree).
struct Fixture {
    TempDir dir;

    void writeWallTables(size_t count = wallTableRecords) {
        std::vector<RecordBuffer> records;
        for (size_t r = 0; r < count; ++r) {
            RecordBuffer b(wallTableRecordSize);
            // Hours count from 1 in the stored value and from 0 in the index: record 20 starts
            // with 20.01 and ends with 20.24.
            for (size_t h = 0; h < 24; ++h) b.putReal(8 * h, r + (h + 1) / 100.0);
            records.push_back(b);
        }
        createRecordFile(dir / files::wallTemperatures, records);
    }
    void writePlaces(const std::vector<std::pair<std::string, double>>& places) {
        std::vector<RecordBuffer> records;
        for (const auto& [name, base] : places) {
            RecordBuffer b(placeRecordSize);
            b.putText(0, 20, name);
            // Nine reals for each group: bytes 24 to 95 for classes 1-4, then 96 to 167 for
            // classes 5-6.
            for (size_t i = 0; i < 9; ++i) {
                b.putReal(24 + 8 * i, base + i);
                b.putReal(96 + 8 * i, base + 100 + i);
            }
            records.push_back(b);
        }
        createRecordFile(dir / files::placeCorrections, records);
    }
    // The 40 places, "北京" carrying base 0, the others 10, 20, ...; `without` left out (an unlisted name instead).
    void writeFortyPlaces(const std::string& without = "") {
        std::vector<std::pair<std::string, double>> places;
        double base = 0;
        for (const auto& name : placeNames()) {
            places.emplace_back(name == without ? "某地" : name, base);
            base += 10;
        }
        writePlaces(places);
    }
};

}  // namespace

TEST(CltdTables, RecordOfTypeClassAndOrientation) {
    Fixture f;
    f.writeWallTables();
    f.writeFortyPlaces();
    auto tables = CltdTables::load(f.dir.path());
    // Nine records per type: (3 - 1) × 9 + (3 - 1) = 20, and hour 1 adds 0.01.
    EXPECT_DOUBLE_EQ(tables.coolingLoadTemperatures(3, 3)[0], 20.01) << "type Ⅲ facing 西";
    EXPECT_DOUBLE_EQ(tables.coolingLoadTemperatures(5, 9)[23], 44.24) << "roof of type Ⅴ";
    EXPECT_DOUBLE_EQ(tables.coolingLoadTemperatures(6, 9)[0], 53.01);
    ASSERT_EQ(tables.places().size(), 40u);
    EXPECT_EQ(tables.places()[21].name, "贵州");
    // Place 21 has base 210, and the ninth correction adds 8.
    EXPECT_EQ(tables.places()[21].classes1to4[8], 218);
    EXPECT_THROW(tables.coolingLoadTemperatures(7, 1), std::out_of_range);
    // Column 10 of type 1 would land on record 9, a valid record of type 2, so checking the record
    // number alone would miss it.
    EXPECT_THROW(tables.coolingLoadTemperatures(1, 10), std::out_of_range);
}

TEST(CltdTables, MissingOrShortFilesAreReadErrors) {
    Fixture f;
    EXPECT_THROW(CltdTables::load(f.dir.path()), StoreError);
    f.writeWallTables(53);
    f.writeFortyPlaces();
    EXPECT_THROW(CltdTables::load(f.dir.path()), StoreError);
    // The wall file is made complete again so that the single place is the only reason left for
    // the error.
    f.writeWallTables();
    f.writePlaces({{"北京", 0}});
    EXPECT_THROW(CltdTables::load(f.dir.path()), StoreError);
}

TEST(EnvelopeCoolingLoad, CorrectionFactors) {
    EXPECT_DOUBLE_EQ(kAlpha(18.6), 1.0);
    EXPECT_NEAR(kAlpha(23.6), 0.97, 1e-12);
    struct Case { int colour, orientation; double k; };
    // Column 9 is the roof and has its own pair of factors; colour 0 gets the wall factor of
    // colour 2.
    for (auto [colour, orientation, k] : {Case{1, 9, 0.94}, Case{2, 9, 0.88}, Case{1, 3, 0.97}, Case{2, 1, 0.94},
                                          Case{0, 8, 0.94}})
        EXPECT_EQ(kRho(colour, orientation), k) << colour << " / " << orientation;
}

TEST(EnvelopeCoolingLoad, MediumWallOfTheWorkedExample) {
    // tc = 36 every hour and a stored correction of 15 for a class Ⅰ south wall.
    HourlySeries flat;
    flat.fill(36);
    PlaceCorrection beijing{"\xb1\xb1\xbe\xa9", "北京", {15}, {}};
    // All 54 tables are alike, so this case tests the formula and not the choice of the record.
    CltdTables tables(std::vector<HourlySeries>(54, flat), {beijing});
    PlaceChoice choice;
    RecordingReporter report;
    auto q = EnvelopeCoolingLoad(tables, choice.lookup(tables, "北京", report), 1, 1, 1, 18.6, 26, 1.0);
    // (36 + 15 / 10) × 1.0 × 0.97 - 26 = 10.375 for 1 m², where 0.97 is the wall factor of colour
    // 1.
    for (double v : q) EXPECT_NEAR(v, 10.375, 1e-12);
    EXPECT_TRUE(choice.cityFound);
    EXPECT_TRUE(report.entries.empty());
}

TEST(EnvelopeCoolingLoad, RoofTakesTheLightClassGroupAtColumnNine) {
    Fixture f;
    f.writeWallTables();
    f.writeFortyPlaces();
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    RecordingReporter report;
    // "天津" has base 10: class Ⅴ roof Δ = (10 + 100 + 8) / 10; table 44 hour 1 = 44.01.
    auto q = EnvelopeCoolingLoad(tables, choice.lookup(tables, "天津", report), 2, 5, 9, 18.6, 26, 2.0);
    // With no colour passed the roof takes 0.88, which kRho gives for colour 2. The area
    // multiplies the whole difference, room temperature included.
    EXPECT_NEAR(q[0], 2.0 * ((44.01 + 11.8) * 0.88 - 26), 1e-12);
    // Class Ⅳ wall facing 西北: Δ = (10 + 3) / 10; table 30.
    q = EnvelopeCoolingLoad(tables, choice.lookup(tables, "天津", report), 1, 4, 4, 23.6, 26, 1.0);
    // One 0.97 comes from kAlpha(23.6), the other from the wall colour. Record 30 is (4 - 1) × 9 +
    // 3, and hour 24 adds 0.24.
    EXPECT_NEAR(q[23], (30.24 + 1.3) * 0.97 * 0.97 - 26, 1e-12);
}

TEST(PlaceChoice, CityWithItsOwnRecordNeverAsks) {
    Fixture f;
    f.writeWallTables();
    f.writeFortyPlaces();
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    RecordingReporter report;
    for (int i = 0; i < 3; ++i) ASSERT_NE(choice.lookup(tables, "北京", report), nullptr);
    EXPECT_TRUE(report.entries.empty());
    EXPECT_TRUE(choice.cityFound);
    // A city found in the table is not stored as an answer, so this field stays reserved for
    // places picked by the user.
    EXPECT_TRUE(choice.rememberedPlace.empty());
}

TEST(PlaceChoice, UnknownCityAsksOnceUntilCleared) {
    Fixture f;
    f.writeWallTables();
    f.writeFortyPlaces();
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    RecordingReporter report;
    report.choice = "上海";
    const PlaceCorrection* place = nullptr;
    for (int i = 0; i < 3; ++i) place = choice.lookup(tables, "苏州", report);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->name, "上海");
    // Stays false although a place was returned: it tells whether the city itself has a record,
    // not whether a correction is available.
    EXPECT_FALSE(choice.cityFound);
    ASSERT_EQ(report.entries.size(), 1u);
    EXPECT_EQ(report.entries[0].kind, RecordingReporter::Entry::Choice);
    EXPECT_EQ(report.entries[0].text, "冷负荷计算温度修正值");

    choice.clear();
    choice.lookup(tables, "苏州", report);
    EXPECT_EQ(report.entries.size(), 2u) << "a new opening of the calculation dialog asks again";
}

namespace {

// Answers every choice with a fixed text, empty included.
class AnsweringReporter : public RecordingReporter {
public:
    explicit AnsweringReporter(std::string a) : answer_(std::move(a)) {}
    std::vector<std::string> offered;
    std::string offeredInitial;
    std::string choose(std::string_view title, const std::vector<std::string>& choices,
                       std::string_view initial) override {
        // The base class records the question in entries, which the tests count; its own answer is
        // dropped in favour of the fixed one.
        RecordingReporter::choose(title, choices, initial);
        offered = choices;
        offeredInitial = initial;
        return answer_;
    }

private:
    std::string answer_;
};

}  // namespace

TEST(PlaceChoice, OffersTheFortyPlacesAndACancelledPickerKeepsBeijing) {
    Fixture f;
    f.writeWallTables();
    f.writeFortyPlaces();
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    AnsweringReporter report("");
    const PlaceCorrection* place = choice.lookup(tables, "苏州", report);
    EXPECT_EQ(report.offered, placeNames());
    EXPECT_EQ(report.offeredInitial, "北京");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->name, "北京");
    // The cancelled question counts as answered: the second lookup uses 北京 again without asking.
    choice.lookup(tables, "苏州", report);
    EXPECT_EQ(report.entries.size(), 1u);
}

TEST(PlaceChoice, ATypedPlaceWithoutRecordGivesNoCorrection) {
    Fixture f;
    f.writeWallTables();
    // 喀什 remains among the offered names but has no record, which is how a chosen place can fail
    // to be found.
    f.writeFortyPlaces("喀什");
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    AnsweringReporter report("喀什");
    EXPECT_EQ(choice.lookup(tables, "苏州", report), nullptr);
    EXPECT_EQ(placeCorrection(nullptr, 1, 1), 0);
    // A room temperature of 0 and an area of 1 leave the bare product: record 0 at hour 1 is 0.01,
    // uncorrected, times 0.97.
    auto q = EnvelopeCoolingLoad(tables, choice.lookup(tables, "苏州", report), 1, 1, 1, 18.6, 0, 1.0);
    EXPECT_NEAR(q[0], 0.01 * 0.97, 1e-12);
    // Two lookups and one question: an answer that leads to no record is remembered too.
    EXPECT_EQ(report.entries.size(), 1u);
}

TEST(PlaceChoice, NamesCompareOnTheirFirstTwentyBytes) {
    Fixture f;
    f.writeWallTables();
    // 12 characters = 24 GB2312 bytes; the record keeps the first 20.
    f.writePlaces(std::vector<std::pair<std::string, double>>(40, {"一二三四五六七八九十甲乙", 5}));
    auto tables = CltdTables::load(f.dir.path());
    PlaceChoice choice;
    RecordingReporter report;
    // The two names share ten characters, 20 bytes, and differ only in bytes 21 to 24. The city
    // has to be cut like the record, or the full name would never match and a question would
    // follow.
    EXPECT_NE(choice.lookup(tables, "一二三四五六七八九十丙丁", report), nullptr);
    EXPECT_TRUE(report.entries.empty());
}
