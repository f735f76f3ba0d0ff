#include <cmath>

#include "cooling/engine/sunlit_area.h"
#include "cooling/gains/room_transfer.h"
#include "cooling/outdoor_temperature.h"
#include "cooling/solar/glass_gain.h"
#include "engine_fixture.h"

using namespace qinglan;
using namespace qinglan::testing;

TEST(SunlitArea, BoardShadowsCutTheWindowHeightAndWidth) {
    struct Case {
        double l, m, f, g, betaDeg, gammaDeg, expected;
    };
    // A 2 m wide, 1.2 m high window.
    const Case cases[] = {
        {0, 0, 0, 0, 60, 30, 2 * 1.2},                                   // no boards
        {1, 0, 0.2, 0, 60, 0, 0},                                        // l tan β = 1.73 ≥ f + H
        {0.5, 0, 0.2, 0, 60, 0, 2 * (1.2 + 0.2 - 0.5 * std::tan(M_PI / 3))},  // partly shaded
        {0.1, 0, 0.2, 0, 45, 0, 2 * 1.2},                                // shadow above the window
        {0, 1, 0, 0.5, 60, 45, (2 + 0.5 - 1) * 1.2},                     // vertical board, b = 1
        {0, 1, 0, 0.5, 60, -45, 2 * 1.2},                                // negative b casts no shadow
        {0, 3, 0, 0.5, 60, 45, 0},                                       // b = 3 ≥ g + W
    };
    for (const auto& c : cases) {
        WallSunAngles sun{constantSeries(c.betaDeg * M_PI / 180), constantSeries(c.gammaDeg * M_PI / 180)};
        sun.beta[0] = sun.gamma[0] = 0;  // night
        auto S = sunlitArea(2, 1.2, {c.l, c.m, c.f, c.g}, sun);
        EXPECT_NEAR(S[5], c.expected, 1e-9) << c.l << " " << c.m << " " << c.f << " " << c.g;
        EXPECT_NEAR(S[0], 2 * 1.2, 1e-12);
    }
}

namespace {

Row& window(CoolingProject& p, const std::string& innerShade, const std::string& outerShade) {
    return p.surface(1001, 2).set("Width", 1.5).set("Height", 1.2).set("K", 3.0).set("K1", 2.0)
        .set("Direction", std::string("西")).set("Type1", std::string("单层钢窗")).set("Type2", innerShade)
        .set("Type3", outerShade);
}

}  // namespace

TEST_F(CoolingProject, WindowSolarAndConductionGoThroughTheRoomTransferFunction) {
    room(1001);
    window(*this, "无内遮阳", "无外遮阳");
    window(*this, "白布帘", "无外遮阳");
    ASSERT_TRUE(run());
    auto f = faces();

    // West glass at 39°48′ N, 116°28′ E: own solar through the light room (kind 1 without,
    // kind 2 with an inner shade), conduction always kind 2; 0.85 for a single steel window.
    const SystemRecord s = sys();
    const HourlySeries tOut = outdoorTemperatures(35, 30.6);
    auto gain = *GlassGain(3, 1, 4, 3, tOut, s.GlassExtinction, s.GlassIndex, 26, s.AlphaIn, s.AlphaOut, 90, -90,
                           39.8, 116 + 0.28 / 0.6);
    HourlySeries solar, shadedSolar, conduction;
    for (size_t h = 0; h < 24; ++h) {
        solar[h] = 1.8 * gain.solar[h] * 1.0 * 0.85;
        shadedSolar[h] = 1.8 * gain.solar[h] * 0.5 * 0.85;
        conduction[h] = gain.conduction[h] * 1.8;
    }
    auto kind1 = RoomTransferCoefficients(1, 1, 2), kind2 = RoomTransferCoefficients(2, 1, 2);
    auto Qs = RunRoomTransfer(kind1, solar, glassRun), Qc = RunRoomTransfer(kind2, conduction, glassRun);
    auto QsShaded = RunRoomTransfer(kind2, shadedSolar, glassRun);
    for (size_t h = 0; h < 24; ++h) {
        EXPECT_NEAR(f[0].Load[h], (Qs[h] + Qc[h]) * 2, 1e-9) << "hour " << h + 1;
        EXPECT_NEAR(f[1].Load[h], (QsShaded[h] + Qc[h]) * 2, 1e-9) << "hour " << h + 1;
    }
    EXPECT_GT(f[0].Load[16], f[0].Load[8]);  // west glass peaks in the afternoon
}

TEST_F(CoolingProject, ExternalShadingWithoutBoardsLeavesTheWholeWindowSunlit) {
    room(1001);
    window(*this, "无内遮阳", "无外遮阳");
    window(*this, "无内遮阳", "有外遮阳");
    ASSERT_TRUE(run());
    EXPECT_EQ(faces()[0].Load, faces()[1].Load);

    // A deep horizontal board shades the whole window whenever the sun is up, which
    // leaves it the gain of north-facing glass.
    setSys([](SystemRecord& s) {
        s.ShadeL = 50;
        s.ShadeF = 0;
    });
    ASSERT_TRUE(run());
    auto f = faces();
    EXPECT_LT(f[1].Load[16], f[0].Load[16] * 0.8);
}

TEST_F(CoolingProject, SkylightsOfThreeLayersAndUnlistedTypesAreSkippedWithOneWarningEach) {
    room(1001);
    surface(1001, 5).set("Width", 1.0).set("Height", 1.0).set("K", 3.0).set("K1", 3.0);
    window(*this, "无内遮阳", "无外遮阳").set("Type1", std::string("三层钢窗"));
    window(*this, "无内遮阳", "无外遮阳").set("Direction", std::string("正西"));
    surface(1001, 7).set("Width", 100.0).set("Height", 8.0).set("K", 18.0).set("Direction", std::string("LED灯"));
    surface(1001, 5).set("Width", 1.0).set("Height", 1.0).set("K", 3.0).set("K1", 1.0);
    ASSERT_TRUE(run());
    auto f = faces();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].FaceNo, 5);
    EXPECT_GT(f[0].Load[12], 0);
    EXPECT_EQ(report.warnings(),
              (std::vector<std::string>{"玻璃层数为3层，只能计算单层或双层玻璃，下列传热面未计算：1001 天窗",
                                        "类型名称或朝向不在可选范围内，下列传热面未计算：1001 外窗、1001 灯光"}));
}
