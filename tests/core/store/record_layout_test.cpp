/*
 * Pins the byte layout of the two fixed-size binary records, the system record of 312 bytes and
 * the default record of 272. Each layout test fills a record, builds the expected bytes by hand at
 * literal offsets with Expect, and compares the whole buffer, so a shifted field or a stray
 * padding byte fails. Reading the bytes back must give an equal record. Further tests cover
 * padding kept from an earlier buffer, text longer than its field, and reals that are not finite.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "params/default_record.h"
#include "params/system_record.h"
#include "store/store_error.h"

using namespace qinglan;

namespace {

// The bytes a field must occupy: its encoding at its offset, all else zero.
struct Expect {
    std::vector<unsigned char> bytes;
    explicit Expect(size_t size) : bytes(size, 0) {}
    // memcpy places the value at an offset in a byte array without needing alignment, in the byte
    // order of the machine.
    void real(size_t at, double v) { std::memcpy(&bytes[at], &v, 8); }
    void integer(size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }
    void text(size_t at, std::initializer_list<unsigned char> gb) {
        // A text field is a length byte followed by its characters. The rest of the field keeps
        // the zeros of the constructor.
        bytes[at] = static_cast<unsigned char>(gb.size());
        std::copy(gb.begin(), gb.end(), bytes.begin() + at + 1);
    }
};

}  // namespace

// Neighbouring fields of the same type get different values, so two that were swapped would show
// up in the comparison.
TEST(SystemRecordLayout, EveryFieldAtItsOffsetPaddingZero) {
    SystemRecord r;
    r.Province = "A";
    r.City = "BC";
    r.BuildingName = "D";
    r.TotalArea = 1.5;
    r.FloorHeight = 2.5;
    r.FloorCount = 3;
    r.Orientation = "东南";
    r.BuildingType = "E";
    r.GroundType = 4;
    r.ClarityGrade = 5;
    r.GlassIndex = 6.5;
    r.GlassExtinction = 7.5;
    r.AlphaOut = 8.5;
    r.AlphaIn = 9.5;
    r.WallColour = 2;
    r.RoofColour = 1;
    r.FurnitureType = 3;
    r.RoomStructure = 2;
    r.FloorType = 5;
    r.ShadeL = 15.5;
    r.ShadeM = 16.5;
    r.ShadeF = 17.5;
    r.ShadeG = 18.5;
    r.EquipSimultaneity = 0.195;
    r.EquipUtilisation = 0.205;
    r.EquipPowerRatio = 0.215;
    r.EquipVentFactor = 0.225;
    r.EquipInputFactor = 0.235;
    r.MotorEfficiency = 0.245;
    r.EquipPlacement = 3;
    r.SafetyFactor = 1.265;

    Expect e(312);
    e.text(0, {'A'});
    // Province takes bytes 0 to 20, one for the length and 20 for text, so City starts at 21 and
    // BuildingName at 42.
    e.text(21, {'B', 'C'});
    e.text(42, {'D'});
    e.real(96, 1.5);
    e.real(104, 2.5);
    // FloorCount is stored as an eight-byte real, although a whole number is assigned to it.
    e.real(112, 3);
    e.text(120, {0xB6, 0xAB, 0xC4, 0xCF});  // 东南 in GB2312
    e.text(127, {'E'});
    e.integer(148, 4);
    e.integer(152, 5);
    // The integer at 152 ends at 156. Reals start at multiples of 8, so bytes 156 to 159 are
    // padding.
    size_t at = 160;
    for (double v : {6.5, 7.5, 8.5, 9.5}) e.real(at, v), at += 8;
    for (int v : {2, 1, 3, 2, 5}) e.integer(at, v), at += 4;
    // Four reals and five integers bring the offset from 160 to 212, and the next real starts at
    // 216.
    at = 216;
    for (double v : {15.5, 16.5, 17.5, 18.5, 0.195, 0.205, 0.215, 0.225, 0.235, 0.245}) e.real(at, v), at += 8;
    e.integer(296, 3);
    e.real(304, 1.265);

    EXPECT_EQ(r.toBytes().bytes(), e.bytes);
    EXPECT_EQ(SystemRecord::fromBytes(r.toBytes()), r);
}

TEST(SystemRecordLayout, WritingKeepsPaddingAsRead) {
    // The fill value 0xEE differs from the zero that padding gets without a base buffer, so bytes
    // that were cleared can be told from bytes that were kept.
    RecordBuffer base(std::vector<unsigned char>(312, 0xEE));
    auto bytes = SystemRecord::defaults().toBytes(base).bytes();
    // These are the gaps before the reals at 96, 160, 216 and 304.
    for (size_t pad : {93, 94, 95, 156, 157, 158, 159, 212, 213, 214, 215, 300, 301, 302, 303})
        EXPECT_EQ(bytes[pad], 0xEE) << "padding byte " << pad;
}

TEST(DefaultRecordLayout, EveryFieldAtItsOffsetPaddingZero) {
    DefaultRecord r;
    r.WallK = 1;
    r.InnerWallK = 2;
    r.WallType = "A";
    r.RoofK = 3;
    r.RoofType = "B";
    r.WindowSpec = "C";
    r.WindowHeight = 4;
    r.WindowWidth = 5;
    r.GlassThickness = 6;
    r.WindowType = "D";
    r.InnerShade = "E";
    r.OuterShade = "F";
    r.DesignTemp = 7;
    r.DesignRH = 8;
    r.FreshAirRate = 9;
    r.PeopleDensity = 10;
    r.PeopleIn = 11;
    r.PeopleOut = 12;
    r.ClusterFactor = 0.13;
    r.Labour = "G";
    r.LightPower = 14;
    r.LightOn = 15;
    r.LightOff = 16;
    r.LampType = "H";
    r.EquipType = "I";
    r.EquipOn = 17;
    r.EquipOff = 18;

    Expect e(272);
    e.real(0, 1);
    e.real(8, 2);
    e.text(16, {'A'});
    e.real(24, 3);
    e.text(32, {'B'});
    e.text(37, {'C'});
    e.real(56, 4);
    e.real(64, 5);
    e.real(72, 6);
    e.text(80, {'D'});
    e.text(97, {'E'});
    e.text(114, {'F'});
    // The three texts before this take 17 bytes each and end at 131, so the reals start at 136.
    // Seven of them reach 192, where the next text follows without a gap.
    size_t at = 136;
    for (double v : {7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 0.13}) e.real(at, v), at += 8;
    e.text(192, {'G'});
    e.real(208, 14);
    e.real(216, 15);
    e.real(224, 16);
    e.text(232, {'H'});
    e.text(245, {'I'});
    e.real(256, 17);
    e.real(264, 18);

    EXPECT_EQ(r.toBytes().bytes(), e.bytes);
    EXPECT_EQ(DefaultRecord::fromBytes(r.toBytes()), r);
}

TEST(SystemRecordLayout, OrientationOfTwoCharactersFitsAndLongCityIsCutOnACharacter) {
    SystemRecord r = SystemRecord::defaults();
    r.Orientation = "东南";
    r.City = "乌鲁木齐乌鲁木齐乌鲁木齐";  // 24 bytes in GB2312, capacity 20
    auto back = SystemRecord::fromBytes(r.toBytes());
    EXPECT_EQ(back.Orientation, "东南");
    // Ten characters of two bytes each fill the 20 bytes exactly.
    EXPECT_EQ(back.City, "乌鲁木齐乌鲁木齐乌鲁");
}

// A damaged record must stop whatever reads it, naming the field, never run on
// with "nan" loads.
TEST(SystemRecordLayout, ARealThatIsNotFiniteIsAnErrorNamingTheField) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        RecordBuffer b = SystemRecord::defaults().toBytes();
        // The bad value is put straight into the buffer, so it is the reading of the record that
        // has to refuse it.
        b.putReal(96, bad);  // TotalArea
        try {
            SystemRecord::fromBytes(b);
            // A non-fatal failure, so the remaining values are still tried.
            ADD_FAILURE() << bad << " read";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("字段 TotalArea"), std::string::npos) << e.what();
        }
    }
}
