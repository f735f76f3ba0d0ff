/*
 * Checks the heat calculations for layered constructions against values worked by hand, against
 * limiting cases with a known solution, and against each other. The small layer builders make up a
 * plastered brick wall, which goes through the steady, periodic and approximate functions; its
 * thermal inertia then selects the type class. The tests share no state and can run in any order.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "refdb/thermal/approximate.h"
#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/type_class.h"

namespace qinglan {
namespace {

// A layer is given as thickness in m, conductivity in W/(m·K), density in kg/m³ and specific heat
// in kJ/(kg·K).
constexpr Layer cementMortar(double m) { return {m, 0.93, 1800, 1.05}; }
constexpr Layer brick(double m) { return {m, 0.81, 1800, 1.05}; }
constexpr Layer limeMortar(double m) { return {m, 0.81, 1600, 1.05}; }

// The layers run from outside to inside, so the cement mortar is the outer face. The surface
// coefficients are not given and keep their defaults.
Construction plasteredBrick(double brickThickness) {
    return {{cementMortar(0.020), brick(brickThickness), limeMortar(0.020)}};
}

TEST(HeatStorage, BrickOfTheMaterialsTable) {
    // sqrt(2π · 0.81 · 1.05 · 1800 / 86.4) by hand.
    EXPECT_NEAR(heatStorageCoefficient(0.81, 1800, 1.05), 10.551, 0.001);
    EXPECT_NEAR(thermalResistance(brick(0.37)), 0.4568, 0.0001);
}

TEST(PlasteredBrickWall, SteadyAndInertiaValues) {
    // By hand: S of cement mortar 11.306, brick 10.551, lime mortar 9.948. The
    // printed S of the materials tables are up to 1 % higher, hence D a little
    // below the values quoted with the starter library (3.64, 5.35, 6.92).
    struct Case { double brick; double K; double D; };
    // For 0.24 m the resistances are 0.0215 + 0.2963 + 0.0247, plus 1/18.6 + 1/8.7 for the
    // surfaces, together 0.5112, so K = 1.956. D adds up R · S of the layers alone: 0.243 + 3.126
    // + 0.246 = 3.615.
    for (auto [b, K, D] : {Case{0.24, 1.956, 3.615}, Case{0.37, 1.489, 5.308}, Case{0.49, 1.220, 6.872}}) {
        EXPECT_NEAR(uValue(plasteredBrick(b)), K, 0.001) << b;
        EXPECT_NEAR(thermalInertia(plasteredBrick(b)), D, 0.001) << b;
    }
}

TEST(PeriodicTransmittance, MasslessConstructionPassesTheSwingUndampedAndAtOnce) {
    Construction foil{{{0.01, 0.05, 1e-6, 1.0}}};
    for (int n : {1, 2, 6}) {
        auto r = harmonicResponse(foil, n);
        // The foil still has a resistance of 0.01 / 0.05 = 0.2, yet the decrement is 1: it is
        // measured against the steady heat flow, not against the swing outside.
        EXPECT_NEAR(r.decrement, 1.0, 1e-6) << n;
        // A shift is only known within one period of 24 / n hours. Rounding may turn no delay into
        // nearly a full period, such as 11.99999 h for n = 2, so the distance to the nearer end is
        // taken.
        EXPECT_NEAR(std::min(r.timeShift, 24.0 / n - r.timeShift), 0.0, 1e-4) << n;
    }
}

TEST(PeriodicTransmittance, AnAirGapIsAResistanceThatStoresNothing) {
    Construction gap{{masslessLayer(0.15)}};
    const auto Y = periodicTransmittance(gap, 1);
    // Without storage the transmittance is the plain U-value, 1 / 0.3187 = 3.138, with no phase.
    EXPECT_NEAR(Y.real(), 1 / (1 / 18.6 + 0.15 + 1 / 8.7), 1e-12);
    EXPECT_NEAR(Y.imag(), 0, 1e-12);
    EXPECT_DOUBLE_EQ(thermalInertia(gap), 0);
}

TEST(PeriodicTransmittance, ThickSlabWithoutFilmsFollowsTheSemiInfiniteLimit) {
    // Far from both faces Y = λk / sinh(kd) → 2λk·e^{−kd}: |Y| = 2·S·e^{−D/√2},
    // delay (D/√2 − π/4) of a radian of the day.
    Construction slab{{brick(1.0)}, 1e12, 1e12};
    const double S = heatStorageCoefficient(brick(1.0));
    // One metre of brick gives D = 13.03. The term the limit neglects is about e^(−2D/√2) = 1e-8
    // of the whole, well inside the tolerance of 1e-6; a much thinner slab would not pass.
    const double D = thermalInertia(slab);
    const auto Y = periodicTransmittance(slab, 1);
    EXPECT_NEAR(std::abs(Y) / (2 * S * std::exp(-D / std::numbers::sqrt2)), 1.0, 1e-6);
    // The full delay is (9.211 − 0.785) · 24 / 2π = 32.18 h, more than a day, so it is reduced to
    // 8.18 h to compare with the wrapped shift.
    const double delay = std::fmod((D / std::numbers::sqrt2 - std::numbers::pi / 4) * 24 / (2 * std::numbers::pi), 24);
    EXPECT_NEAR(harmonicResponse(slab, 1).timeShift, delay, 1e-6);
}

TEST(PeriodicTransmittance, PlasteredBrick370) {
    const auto wall = plasteredBrick(0.37);
    auto first = harmonicResponse(wall, 1);
    EXPECT_NEAR(first.decrement, 0.112, 0.001);
    EXPECT_NEAR(first.timeShift, 14.0, 0.1);
    // The second harmonic has a period of 12 h, so its shift stays below 12. The wall damps this
    // faster swing more strongly, 0.024 against 0.112.
    auto second = harmonicResponse(wall, 2);
    EXPECT_NEAR(second.decrement, 0.024, 0.001);
    EXPECT_NEAR(second.timeShift, 10.3, 0.1);
}

TEST(ApproximateFormulas, AgreeWithTheTransferMatrixForBrickWalls) {
    for (double b : {0.24, 0.37, 0.49}) {
        const auto wall = plasteredBrick(b);
        const auto exact = harmonicResponse(wall, 1);
        // The approximate factor divides the temperature swing down to the inner surface. Times
        // alphaIn and over the U-value, it becomes a ratio of heat flows like the exact decrement:
        // 0.112 for the 0.37 m wall matches a factor near 8.7 / (1.489 · 0.112) = 52.
        const double approximate = wall.alphaIn / (uValue(wall) * decrementFactor(wall));
        EXPECT_NEAR(approximate / exact.decrement, 1.0, 0.15) << b;
        EXPECT_NEAR(timeLag(wall), exact.timeShift, 1.0) << b;
    }
}

TEST(ApproximateFormulas, SurfaceStorageOfAThickLayerIsItsOwnS) {
    const auto wall = plasteredBrick(0.37);
    // The outer plaster is thin (D < 1) and sits on thick brick.
    const double Sb = heatStorageCoefficient(brick(0.37));
    const Layer plaster = cementMortar(0.020);
    const double R = thermalResistance(plaster), S = heatStorageCoefficient(plaster);
    // The brick has D = 4.82 and so counts with its own S, while the plaster with D = 0.24 lets it
    // show through. The result is about 10.84, between the brick's 10.551 and the plaster's
    // 11.306.
    EXPECT_NEAR(outerSurfaceStorage(wall), (R * S * S + Sb) / (1 + R * Sb), 1e-12);
}

TEST(TypeClass, CutOffsAndTheBrickAnchor) {
    // Class numbers fall as inertia rises: D = 5.308 gives 2, 3.615 gives 3 and 6.872 gives 1.
    EXPECT_EQ(typeClassForInertia(thermalInertia(plasteredBrick(0.37))), 2);
    EXPECT_EQ(typeClassForInertia(thermalInertia(plasteredBrick(0.24))), 3);
    EXPECT_EQ(typeClassForInertia(thermalInertia(plasteredBrick(0.49))), 1);
    // D 4.61 from λ, ρ, c and 4.48 from the printed S: class Ⅲ either way.
    const Construction insulated{{cementMortar(0.020), {0.050, 0.045, 200, 1.22}, brick(0.24), limeMortar(0.020)}};
    EXPECT_EQ(typeClassForInertia(thermalInertia(insulated)), 3);
    EXPECT_EQ(typeClassForInertia(4.48), 3);
    struct Case { double D; int type; };
    // A value on a cut-off belongs to the heavier class: 6.0 is class 1 and 5.99 class 2, 4.7 is
    // class 2 and 4.69 class 3. NaN compares false with every number and must end in class 6, so
    // turning the comparisons round could change its class.
    for (auto [D, type] : {Case{9.0, 1}, Case{6.0, 1}, Case{5.99, 2}, Case{4.7, 2}, Case{4.69, 3}, Case{3.5, 3},
                           Case{3.0, 4}, Case{2.5, 4}, Case{2.0, 5}, Case{1.5, 5}, Case{1.0, 6}, Case{0.0, 6},
                           Case{std::nan(""), 6}})
        EXPECT_EQ(typeClassForInertia(D), type) << D;
}

}  // namespace
}  // namespace qinglan
