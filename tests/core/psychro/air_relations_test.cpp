/*
 * Checks the moist air formulas against results worked by hand, and two of them against each other
 * as inverses.
 */
#include <gtest/gtest.h>

#include "psychro/air_relations.h"

using namespace qinglan;

TEST(AirRelations, ValuesWorkedByHand) {
    // 0.622 × 2000 / 99325
    EXPECT_NEAR(HumidityRatio(2000, 101325), 0.01252454, 1e-8);
    // 0.01 × 101325 / 0.632
    EXPECT_NEAR(VapourPressure(0.01, 101325), 1603.244, 1e-3);
    // 1.01 × 20 + (1.84 × 20 + 2501) × 0.01
    EXPECT_NEAR(Enthalpy(20, 0.01), 45.578, 1e-9);
    // (45.578 − 25.01) / 1.0284
    EXPECT_NEAR(DryBulbOfEnthalpy(45.578, 0.01), 20, 1e-9);
    // 0.00349 × 101325 / 293.15 for dry air
    EXPECT_NEAR(Density(20, 0, 101325), 1.206291, 1e-6);
    // p_s(28 °C) is 3782 Pa in the steam tables; A × B × 7 K = 476.99 Pa.
    EXPECT_NEAR(PsychrometerVapourPressure(35, 28, psychrometerCoefficient, standardPressure), 3305, 5);
    EXPECT_NEAR(freshAirFactor, 1.0 / 3, 1e-15);
}

TEST(AirRelations, HumidityRatioAndVapourPressureAreInverse) {
    // Uses 90000 Pa so that a pressure fixed at the standard value in one direction would show.
    // The tolerance grows with pv: 1e-9 at zero, about 2e-5 at 20000.
    for (double pv : {0.0, 610.7, 2337.0, 20000.0})
        EXPECT_NEAR(VapourPressure(HumidityRatio(pv, 90000), 90000), pv, 1e-9 * (1 + pv)) << pv;
}
