/*
 * Checks how hourly heat gains become cooling loads, first the choice of the coefficients and then
 * the recursion that uses them: q[h] = v0 x[h] + v1 x[h-1] + v2 x[h-2] - w1 q[h-1]. Small
 * artificial coefficients isolate one term at a time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "cooling/gains/room_transfer.h"

using namespace qinglan;

// v1 is derived from the others: 1 + w1 - v0 = 1 - 0.90 - 0.197 = -0.097.
TEST(RoomTransferCoefficients, MediumStructureOnConcreteFloor) {
    auto c = RoomTransferCoefficients(RadiantGain, 2, 2);
    EXPECT_DOUBLE_EQ(c.v0, 0.197);
    EXPECT_NEAR(c.v1, -0.097, 1e-12);
    EXPECT_EQ(c.v2, 0);
    EXPECT_DOUBLE_EQ(c.w1, -0.90);
}

// For lighting v0 is 0 and the remainder goes to v2: 1 - 0.84 - 0.45 = -0.29.
TEST(RoomTransferCoefficients, LightingOnWoodFloor) {
    auto c = RoomTransferCoefficients(LightingGain, 1, 1);
    EXPECT_EQ(c.v0, 0);
    EXPECT_DOUBLE_EQ(c.v1, 0.45);
    EXPECT_NEAR(c.v2, -0.29, 1e-12);
    EXPECT_DOUBLE_EQ(c.w1, -0.84);
}

// In a settled state q (1 + w1) = (v0 + v1 + v2) x, so load equals gain only if both sums agree.
TEST(RoomTransferCoefficients, ConstantGainBecomesEqualLoadInEveryValidCase) {
    for (int kind : {1, 2, 3})
        for (int selector = 1; selector <= (kind == 3 ? 4 : 3); ++selector)
            for (int floor = 1; floor <= 5; ++floor) {
                auto c = RoomTransferCoefficients(kind, selector, floor);
                EXPECT_NEAR(c.v0 + c.v1 + c.v2, 1 + c.w1, 1e-12) << kind << selector << floor;
            }
}

// A bad selector keeps the old v0 but still takes w1 from the floor, and v1 is balanced anew to
// -0.4. A bad floor keeps the old w1 only.
TEST(RoomTransferCoefficients, OutOfRangeKeepsThePreviousValues) {
    TransferCoefficients previous{0.5, 0.1, 0.2, -0.8};
    auto badSelector = RoomTransferCoefficients(RadiantGain, 9, 2, previous);
    EXPECT_EQ(badSelector.v0, 0.5);
    EXPECT_DOUBLE_EQ(badSelector.w1, -0.90);
    EXPECT_NEAR(badSelector.v1, 1 - 0.90 - 0.5, 1e-12);
    auto badFloor = RoomTransferCoefficients(ConductionGain, 1, 0, previous);
    EXPECT_EQ(badFloor.w1, -0.8);
    EXPECT_DOUBLE_EQ(badFloor.v0, 0.703);
}

TEST(RoomTransfer, SettledConstantGainGivesTheGain) {
    HourlySeries x;
    x.fill(100);
    auto q = RunRoomTransfer(RoomTransferCoefficients(RadiantGain, 2, 2), x, glassRun);
    for (double v : q) EXPECT_NEAR(v, 100, 100 * std::pow(0.9, 118)) << "the start deficit decays by -w1 each hour";
}

// With w1 = -1 and no gain each hour repeats the last, which exposes the start value.
TEST(RoomTransfer, StartValueCarriesThroughAPureMemory) {
    HourlySeries x{};
    TransferCoefficients memory{0, 0, 0, -1};
    for (double v : RunRoomTransfer(memory, x, peopleRun)) EXPECT_EQ(v, 30.0);
    TransferRun lighting = lightingRun;
    lighting.startValue = 0.8 * 100 * 0.6;
    for (double v : RunRoomTransfer(memory, x, lighting)) EXPECT_DOUBLE_EQ(v, 48);
}

// Each gain is its own hour number, so the result names the hour it came from.
TEST(RoomTransfer, PreviousHourWrapsToTheDayBefore) {
    HourlySeries x;
    for (int h = 0; h < 24; ++h) x[h] = h + 1;
    TransferCoefficients delayOneHour{0, 1, 0, 0};
    TransferCoefficients delayTwoHours{0, 0, 1, 0};
    auto one = RunRoomTransfer(delayOneHour, x, equipmentRun);
    auto two = RunRoomTransfer(delayTwoHours, x, glassRun);
    EXPECT_EQ(one[0], 24);
    EXPECT_EQ(one[1], 1);
    EXPECT_EQ(two[0], 23);
    EXPECT_EQ(two[1], 24);
    EXPECT_EQ(two[2], 1);
}
