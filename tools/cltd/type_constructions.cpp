/*
 * Supplies the layer stacks whose thermal response stands for each type class. Small helpers pair
 * a thickness in metres with fixed material properties, and the stacks list them from the outside
 * in. The position in the returned array is the class, so siteTables picks class c at index c − 1.
 */
#include "type_constructions.h"

#include <fmt/format.h>

namespace qinglan::cltd {

namespace {

// Materials of the materials table: λ W/(m·°C), ρ kg/m³, c kJ/(kg·°C).
Layer cementMortar(double m) { return {m, 0.93, 1800, 1.05}; }
Layer limeMortar(double m) { return {m, 0.81, 1600, 1.05}; }
Layer insulatingMortar(double m) { return {m, 0.29, 800, 1.05}; }
Layer brick(double m) { return {m, 0.81, 1800, 1.05}; }
Layer reinforcedConcrete(double m) { return {m, 1.74, 2500, 0.92}; }
Layer aeratedConcrete(double m) { return {m, 0.19, 500, 1.05}; }
// At 0.050 m this gives a resistance of 0.050 / 0.05 = 1 m²·°C/W, against which the steel sheets
// count for almost nothing.
Layer mineralWool(double m) { return {m, 0.05, 80, 1.22}; }
Layer steel(double m) { return {m, 54.0, 7833, 0.465}; }

}  // namespace

// The millimetres are divided by a double, since 490 / 1000 in integers would be 0.
TypeConstruction plasteredBrickWall(int brickMillimetres) {
    return {fmt::format("20 水泥砂浆 + {} 砖 + 20 石灰砂浆", brickMillimetres),
            {{cementMortar(0.020), brick(brickMillimetres / 1000.0), limeMortar(0.020)}}};
}

Representatives typeConstructions(const TypeConstruction& classTwo) {
    return {{
        plasteredBrickWall(490),
        classTwo,
        {"30 保温砂浆 + 20 水泥砂浆 + 240 砖 + 20 石灰砂浆",
         {{insulatingMortar(0.030), cementMortar(0.020), brick(0.240), limeMortar(0.020)}}},
        {"20 水泥砂浆 + 100 加气混凝土 + 20 水泥砂浆 + 120 钢筋混凝土 + 20 石灰砂浆",
         {{cementMortar(0.020), aeratedConcrete(0.100), cementMortar(0.020), reinforcedConcrete(0.120),
           limeMortar(0.020)}}},
        {"20 水泥砂浆 + 120 钢筋混凝土 + 20 石灰砂浆",
         {{cementMortar(0.020), reinforcedConcrete(0.120), limeMortar(0.020)}}},
        {"0.6 钢板 + 50 岩棉板 + 0.6 钢板", {{steel(0.0006), mineralWool(0.050), steel(0.0006)}}},
    }};
}

}  // namespace qinglan::cltd
