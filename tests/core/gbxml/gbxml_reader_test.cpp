/*
 * Checks what readGbxml makes of a document before any mapping: values converted to metric units,
 * text decoded from several encodings, element names matched without their prefix, and refusals
 * with a telling message. Short documents are written inline, and the larger ones come from
 * fixtures, changed in one place for the refusal cases. Optional values of the Model are
 * dereferenced directly, since the documents here supply them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "gbxml/gbxml_reader.h"
#include "gbxml_test_files.h"

using namespace qinglan::gbxml;
using qinglan::testing::fixtureBytes;

namespace {

// Returns the message of the refusal. A document that is read without one gives "(read)", which
// contains none of the expected texts, so the comparison fails.
std::string refusal(std::string bytes) {
    try {
        readGbxml(std::move(bytes));
    } catch (const Refused& r) {
        return r.message;
    }
    return "(read)";
}

// The units go into the root tag as ready-made attributes, and an empty string leaves them
// undeclared, which the reader has to treat as metres and square metres.
std::string oneStorey(const std::string& rootUnits, const std::string& level, const std::string& area) {
    return fmt::format(R"(<?xml version="1.0"?><gbXML {} version="0.37"><Campus id="c"><Building id="b">
        <BuildingStorey id="s"><Level>{}</Level></BuildingStorey>
        <Space id="sp" buildingStoreyIdRef="s"><Area>{}</Area></Space></Building></Campus></gbXML>)",
                       rootUnits, level, area);
}

}  // namespace

TEST(GbxmlReader, TheRootsDeclaredUnitsTakeLengthsAndAreasToMetres) {
    struct Case {
        std::string units;
        double level, area;  // m, m²
    };
    // 10 in the file's length unit and 100 in its area unit.
    for (const auto& c : {Case{"lengthUnit=\"Meters\" areaUnit=\"SquareMeters\"", 10, 100},
                          Case{"", 10, 100},
                          Case{"lengthUnit=\"Feet\" areaUnit=\"SquareFeet\"", 3.048, 9.290304},
                          Case{"lengthUnit=\"Inches\" areaUnit=\"SquareInches\"", 0.254, 0.064516},
                          Case{"lengthUnit=\"Centimeters\" areaUnit=\"SquareCentimeters\"", 0.1, 0.01},
                          Case{"lengthUnit=\"Millimeters\" areaUnit=\"SquareMillimeters\"", 0.01, 0.0001}}) {
        const Model m = readGbxml(oneStorey(c.units, "10", "100"));
        ASSERT_EQ(m.storeys.size(), 1u);
        // Length and area have separate factors, and the area's is the square of the length's: 10
        // ft are 3.048 m, and 100 ft² are 100 × 0.3048² = 9.290304 m².
        EXPECT_NEAR(*m.storeys[0].level, c.level, 1e-12) << c.units;
        EXPECT_NEAR(*m.spaces[0].area, c.area, 1e-12) << c.units;
    }
}

TEST(GbxmlReader, AnElementsOwnUnitWinsOverTheRoots) {
    // The root declares feet, so a value that ignored its own unit would be far off: the thickness
    // of 240 would become 73.152 m instead of 0.24 m.
    const std::string doc = R"(<gbXML lengthUnit="Feet"><Campus><Building id="b"><Space id="sp">
        <LightPowerPerArea unit="WattPerSquareFoot">1</LightPowerPerArea><PeopleNumber unit="SquareFtPerPerson">100</PeopleNumber>
        </Space></Building></Campus><Construction id="c"><U-value unit="BtuPerHourSquareFtF">1</U-value></Construction>
        <Material id="m"><Thickness unit="Millimeters">240</Thickness></Material></gbXML>)";
    const Model m = readGbxml(doc);
    EXPECT_NEAR(*m.spaces[0].lightPerArea, 10.763910417, 1e-8) << "1 W/ft² = 1/0.3048² W/m²";
    // With an area per person as its unit, PeopleNumber is not a head count. It is kept as the
    // area for each person, 100 ft² or about 9.29 m².
    EXPECT_NEAR(*m.spaces[0].peopleAreaEach, 9.290304, 1e-12);
    EXPECT_NEAR(*m.constructions[0].uValue, 5.678263341, 1e-8) << "1 Btu/(h·ft²·°F)";
    EXPECT_NEAR(*m.materials[0].thickness, 0.24, 1e-12);
}

TEST(GbxmlReader, EveryEncodingOfTheTwoStoreyBuildingReadsAlike) {
    for (const char* name : {"two_storey_metres.xml", "two_storey_utf16le_bom.xml", "two_storey_utf16be.xml"}) {
        const Model m = readGbxml(fixtureBytes(name));
        EXPECT_EQ(m.version, "0.37") << name;
        // The Chinese names are compared with literals of this source, so a UTF-16 document must
        // arrive in the same encoding as the others, with none of its characters lost.
        EXPECT_EQ(m.buildingName, "两层试验楼") << name;
        EXPECT_EQ(m.spaces.size(), 4u) << name;
        EXPECT_EQ(m.surfaces.size(), 21u) << name;
        EXPECT_EQ(m.spaces.at(0).name, "办公室A") << name;
        EXPECT_NEAR(*m.latitude, 39.93, 1e-12) << name;
    }
}

TEST(GbxmlReader, ANamespacePrefixIsPassedOver) {
    // Elements are recognised by the part of the name after the colon. The version attribute has
    // no prefix here and is found as usual.
    const Model m = readGbxml(R"(<g:gbXML xmlns:g="http://www.gbxml.org/schema" version="7.03"><g:Campus id="c">
        <g:Building id="b"><g:Name>楼</g:Name><g:Space id="sp"/></g:Building></g:Campus></g:gbXML>)");
    EXPECT_EQ(m.version, "7.03");
    EXPECT_EQ(m.buildingName, "楼");
    EXPECT_EQ(m.spaces.size(), 1u);
}

TEST(GbxmlReader, ARefusalSaysWhatIsWrongAndNamesTheElement) {
    const std::string good = fixtureBytes("two_storey_metres.xml");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        // The check does not stop the test, but it prints the text that was not found before
        // replace throws on the invalid position.
        EXPECT_NE(at, std::string::npos) << from;
        // Only the first match changes, so the damage falls on one known element: the first area
        // of 30 belongs to space A1, which the message must then name.
        return s.replace(at, from.size(), to);
    };
    struct Case {
        std::string bytes, expected;
    };
    // The cases go from text that is no XML, through well-formed XML with a foreign root and a
    // document cut in half, to single bad values: an unknown unit on the root or on an element, a
    // number that is not one, and a point left with two coordinates.
    for (const auto& c : {Case{"这不是XML文件", "XML"},
                          Case{"<?xml version=\"1.0\"?><Project/>", "根元素是“Project”"},
                          Case{good.substr(0, good.size() / 2), "不完整"},
                          Case{replaced("lengthUnit=\"Meters\"", "lengthUnit=\"Furlongs\""), "Furlongs"},
                          Case{replaced("<U-value unit=\"WPerSquareMeterK\">0.6", "<U-value unit=\"WattsPerSqM\">0.6"),
                               "Construction“cw”"},
                          Case{replaced("<Area>30</Area>", "<Area>三十</Area>"), "Space“A1”"},
                          Case{replaced("<Coordinate>0</Coordinate></CartesianPoint>", "</CartesianPoint>"), "3个坐标"}}) {
        EXPECT_NE(refusal(c.bytes).find(c.expected), std::string::npos) << refusal(c.bytes);
    }
}
