// What a kind panel proposes when it opens: the wall-width rule, people and
// lamp power from the room area, the roof in area mode, the water temperature.
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "surfaces/input/panel_input.h"

namespace qinglan::testing {
namespace {

// The room list is positional: name, length, width, height, temperature, humidity, fresh air,
// area, area-mode flag. The default room is 6 long and 4 wide, so a proposal of 6 or 4 shows which
// side it came from. No defaults record is set here; a test that needs one assigns it to the
// returned context.
PanelContext context(std::string orientation, RoomTexts room = {"", "6", "4", "3", "26", "50", "30", "", false}) {
    PanelContext c;
    c.room = std::move(room);
    c.orientation = std::move(orientation);
    return c;
}

TEST(WallWidthRule, FrontAndBackTakeTheRoomWidthTheSidesItsLength) {
    struct Case {
        const char* orientation;
        const char* direction;
        std::optional<std::string> width;
    };
    // A wall facing the room's orientation or its opposite takes the width 4, and the other six
    // directions take the length 6, diagonals included: 南 with 东南 gives 6. An empty orientation,
    // or 上, which is no compass direction, gives nullopt.
    for (const auto& c : {Case{"南", "北", "4"}, Case{"南", "南", "4"}, Case{"南", "东", "6"}, Case{"南", "西", "6"},
                          Case{"南", "东南", "6"}, Case{"西北", "东南", "4"}, Case{"西北", "西北", "4"},
                          Case{"西北", "北", "6"}, Case{"", "南", std::nullopt}, Case{"南", "上", std::nullopt}})
        EXPECT_EQ(wallWidth(context(c.orientation), c.direction), c.width) << c.orientation << " " << c.direction;
    // In area mode the answer is an empty string, which differs from nullopt, even though 6 and 4
    // are still in the length and width boxes.
    RoomTexts area{"", "6", "4", "3", "26", "50", "30", "24", true};
    EXPECT_EQ(wallWidth(context("南", area), "东"), std::string());
}

TEST(PanelPrefill, PeopleRoundHalfToEvenLampPowerToTwoDecimals) {
    struct Case {
        double density;
        const char* length;
        const char* width;
        const char* people;
    };
    RecordingReporter r;
    // The products are 2.4, 3, 2.5 and 3.5. The last two decide the rounding: 2.5 goes down to 2
    // and 3.5 up to 4, where rounding halves up would give 3 and 4.
    for (const auto& c : {Case{0.1, "6", "4", "2"}, Case{0.125, "6", "4", "3"}, Case{0.5, "5", "1", "2"},
                          Case{0.5, "7", "1", "4"}}) {
        PanelContext ctx = context("南", {"", c.length, c.width, "3", "26", "50", "30", "", false});
        ctx.defaults = DefaultRecord::defaults();
        ctx.defaults->PeopleDensity = c.density;
        PanelTexts texts;
        prefillPanel(*panelOf(6), ctx, texts, r);
        EXPECT_EQ(texts.get("Width"), c.people) << c.density << " × " << c.length << " × " << c.width;
    }
    // Length and width are empty, so the area must come from the area box: 11 × 38.88 = 427.68.
    PanelContext ctx = context("南", {"", "", "", "3", "26", "50", "30", "38.88", true});
    ctx.defaults = DefaultRecord::defaults();
    ctx.defaults->LightPower = 11;
    PanelTexts lamps;
    prefillPanel(*panelOf(7), ctx, lamps, r);
    EXPECT_EQ(lamps.get("Width"), "427.68");
    // Without a defaults record nothing is proposed.
    PanelTexts none;
    prefillPanel(*panelOf(6), context("南"), none, r);
    EXPECT_TRUE(none.boxes.empty());
    EXPECT_TRUE(r.entries.empty());
}

TEST(PanelPrefill, RoofOfARoomInAreaModeIsInAreaModeWithTheRoomsArea) {
    RecordingReporter r;
    PanelTexts roof = initialTexts(*panelOf(3));
    // The typed area 30 differs from 6 × 4 = 24, so a roof area worked out from the sides would
    // show.
    prefillPanel(*panelOf(3), context("南", {"", "6", "4", "3", "26", "50", "30", "30", true}), roof, r);
    EXPECT_TRUE(roof.areaTicked);
    EXPECT_EQ(roof.get("K4"), "30");
    EXPECT_EQ(roof.get("Height"), "");
    // The same texts are prefilled again for a room outside area mode, so the tick and the 30 in
    // K4 left by the first call must be taken back. The room's length lands in Height and its
    // width in Width.
    prefillPanel(*panelOf(3), context("南"), roof, r);
    EXPECT_FALSE(roof.areaTicked);
    EXPECT_EQ(roof.get("Height"), "6");
    EXPECT_EQ(roof.get("Width"), "4");
    EXPECT_EQ(roof.get("K4"), "");
}

// 26 °C and 50 %: h ≈ 53.0 kJ/kg (p_s 3363 Pa, d 0.0105); air of 95 % at that enthalpy is at 19.20 °C.
TEST(PanelPrefill, WaterSurfaceAtTheTemperatureOfNearlySaturatedAirOfEqualEnthalpy) {
    RecordingReporter r;
    PanelTexts water;
    prefillPanel(*panelOf(10), context("南"), water, r);
    EXPECT_EQ(water.get("K"), "19.20");
    PanelTexts refused;
    // An empty temperature and a negative humidity share one message, while text that does not
    // parse as a number is quoted in its own. The three calls write to one set of texts, which
    // must still hold no boxes at the end.
    prefillPanel(*panelOf(10), context("南", {"", "6", "4", "3", "", "50", "30", "", false}), refused, r);
    prefillPanel(*panelOf(10), context("南", {"", "6", "4", "3", "26", "-5", "30", "", false}), refused, r);
    prefillPanel(*panelOf(10), context("南", {"", "6", "4", "3", "26度", "50", "30", "", false}), refused, r);
    EXPECT_EQ(r.errors(), (std::vector<std::string>{"请输入房间设计温度或相对湿度,且不能小于0！",
                                                    "请输入房间设计温度或相对湿度,且不能小于0！", "'26度' 不是有效的数值。"}));
    EXPECT_TRUE(refused.boxes.empty());
}

TEST(PanelCancel, EmptiesTheMarkedInputsOnly) {
    PanelTexts other = initialTexts(*panelOf(9));
    // K keeps its initial 8 while Width and Height are emptied, so what is cleared depends on the
    // field's mark and not on whether it holds a number.
    cancelPanel(*panelOf(9), other);
    EXPECT_EQ(other.get("Width"), "");
    EXPECT_EQ(other.get("Height"), "");
    EXPECT_EQ(other.get("K"), "8");
    PanelTexts window = initialTexts(*panelOf(2));
    cancelPanel(*panelOf(2), window);
    EXPECT_EQ(window.get("K1"), "");
    EXPECT_EQ(window.get("K"), "");
    EXPECT_EQ(window.get("Type1"), "双层钢窗");
}

}  // namespace
}  // namespace qinglan::testing
