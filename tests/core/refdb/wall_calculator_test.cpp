// The U-value calculator: its arithmetic, the checks before it computes, the
// layer table, the construction library and the materials table.
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "refdb/constructions/construction_library.h"
#include "refdb/constructions/wall_compute.h"
#include "refdb/materials/materials.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

// One layer as the K_wall columns hold it. Hou is in millimetres (240 counts as 0.24 m), K_X
// multiplies the conductivity K, and a non-zero R_a turns the layer into an air gap that counts by
// that resistance alone.
struct LayerSpec {
    double K, Hou, K_X, R_a;
    const char* material;
};

// Gives each test its own data directory, so tables written by one test can't reach another.
// `data` must stay the first member: `files` and `materials` build their paths from it, and
// members are initialised in the order of declaration.
struct WallCalculatorTest : ::testing::Test {
    qinglan::testing::TempDataDir data;
    RecordingReporter report;
    ConstructionFiles files{data / files::constructions, data / files::layers};
    std::filesystem::path materials = data / files::materials;
    SurfaceTexts surfaces{"18.6", "8.7"};

    // ρ and c of the thermal-design code's tables.
    WallCalculatorTest() {
        // The inertia index needs ρ and c, which a layer row doesn't carry; they are found here by
        // material name. These three names must therefore match the ones in brick370 exactly.
        Table t(materials, schemas::K_material());
        for (auto [name, rho, lambda, c] : {std::tuple{"水泥砂浆", 1800.0, 0.93, 1.05},
                                            {"重砂浆砌筑粘土砖砌体", 1800.0, 0.81, 1.05}, {"石灰砂浆", 1600.0, 0.81, 1.05}}) {
            Row row = t.newRow();
            row.set("Name", std::string(name)).set("Ruo", rho).set("K", lambda).set("C", c);
            t.append(row);
        }
    }

    // Numbers the layers from 1 in the order given, which is the number the messages about a layer
    // quote.
    static std::vector<Row> rows(std::initializer_list<LayerSpec> specs) {
        std::vector<Row> out;
        int n = 0;
        for (const auto& s : specs) {
            Row row(schemas::K_wall());
            row.set("N", int64_t{++n}).set("K", s.K).set("Hou", s.Hou).set("K_X", s.K_X).set("R_a", s.R_a);
            // An empty name leaves the column unset, which stands for a conductivity typed by hand
            // rather than picked from the materials table.
            if (*s.material) row.set("Material", std::string(s.material));
            out.push_back(std::move(row));
        }
        return out;
    }

    std::optional<WallResult> compute(std::initializer_list<LayerSpec> specs) {
        return computeWall(rows(specs), materials, surfaces, report);
    }

    // Replaces the whole layer table, so an empty list clears it. saveConstruction takes its
    // layers from this table, not from an argument.
    void fillLayers(std::initializer_list<LayerSpec> specs) {
        Table(files.layers, schemas::K_wall()).replaceAll(rows(specs));
    }
};

// An array rather than one list, so that a test can take single layers: [0] is plaster, [1] the
// brick, [2] the lime plaster.
const LayerSpec brick370[] = {{0.93, 20, 1, 0, "水泥砂浆"}, {0.81, 370, 1, 0, "重砂浆砌筑粘土砖砌体"}, {0.81, 20, 1, 0, "石灰砂浆"}};

}  // namespace

TEST_F(WallCalculatorTest, TwoLayersBetweenTheUsualSurfaceCoefficientsShowTwoPointZeroFive) {
    // 1 / (1/18.6 + 0.24/0.81 + 0.02/0.87 + 1/8.7) = 1 / 0.487991 = 2.0492
    auto result = compute({{0.81, 240, 1, 0, ""}, {0.87, 20, 1, 0, ""}});
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->U, 2.0492, 5e-5);
    EXPECT_EQ(uValueText(result->U), "2.05");
    // U needs only conductivity and thickness, so it is there even when the inertia is not. Both
    // layers lack a material, and the reason names the first of them.
    EXPECT_FALSE(result->inertia) << "conductivities typed, materials unknown";
    EXPECT_EQ(result->noInertiaReason, "第1层的导热系数不是从建筑材料库选取的，材料未知");
}

TEST_F(WallCalculatorTest, AnAirGapAddsItsResistanceWhateverItsOtherFieldsHold) {
    // Taken as a solid layer this row would divide by a zero conductivity and count 999 mm. As a
    // gap it adds 0.15 alone: 1/U = 0.0538 + 0.1149 + 0.15 = 0.3187.
    auto result = compute({{0, 999, 0, 0.15, ""}});
    ASSERT_TRUE(result);
    EXPECT_NEAR(1 / result->U, 1 / 18.6 + 1 / 8.7 + 0.15, 1e-12);
}

TEST_F(WallCalculatorTest, TheCorrectionFactorMultipliesTheConductivity) {
    // The layer's resistance falls from 0.24/0.81 = 0.2963 to 0.24/1.215 = 0.1975, as the factor
    // belongs to λ and not to the resistance.
    auto result = compute({{0.81, 240, 1.5, 0, ""}});
    ASSERT_TRUE(result);
    EXPECT_NEAR(1 / result->U, 1 / 18.6 + 0.24 / (0.81 * 1.5) + 1 / 8.7, 1e-12);
}

TEST_F(WallCalculatorTest, TheBrickWallOf370MillimetresIsClassTwo) {
    auto result = computeWall(rows({brick370[0], brick370[1], brick370[2]}), materials, surfaces, report);
    ASSERT_TRUE(result);
    // R = 0.02/0.93 + 0.37/0.81 + 0.02/0.81 + 1/18.6 + 1/8.7 = 0.671692
    EXPECT_NEAR(result->U, 1 / 0.671692, 1e-5);
    ASSERT_TRUE(result->inertia) << result->noInertiaReason;
    // S = √(2π·λ·c·ρ / 86.4): 11.306, 10.551, 9.948; D = Σ δ/λ · S
    EXPECT_NEAR(result->inertia->D, 0.02 / 0.93 * 11.306 + 0.37 / 0.81 * 10.551 + 0.02 / 0.81 * 9.948, 2e-3);
    EXPECT_EQ(result->inertia->typeClass, 2);
}

TEST_F(WallCalculatorTest, CorrectingLambdaAndStorageByTheSameFactorLeavesTheInertiaIndex) {
    auto plain = compute({brick370[1]});
    auto corrected = compute({{0.81, 370, 1.25, 0, "重砂浆砌筑粘土砖砌体"}});
    ASSERT_TRUE(plain && corrected && plain->inertia && corrected->inertia);
    // D sums R·S. With 1.25 the brick's R drops from 0.4568 to 0.3654 and its S must rise from
    // 10.551 to 13.189 to keep the product at 4.820. Correcting λ alone would raise S only by
    // √1.25 and lower D by about a tenth.
    EXPECT_NEAR(corrected->inertia->D, plain->inertia->D, 1e-12);
    EXPECT_GT(corrected->U, plain->U) << "a larger conductivity passes more heat";
}

TEST_F(WallCalculatorTest, AMaterialNoLongerInTheTableLeavesTheInertiaUnknown) {
    // The row carries its own conductivity, so U still comes out. Layer 1 is found in the table,
    // which is why the reason names layer 2.
    auto result = compute({brick370[0], {0.5, 100, 1, 0, "已删除的材料"}});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->inertia);
    EXPECT_EQ(result->noInertiaReason, "第2层的材料“已删除的材料”不在建筑材料库中");
}

TEST_F(WallCalculatorTest, ZerosAreRefusedBeforeAnythingIsComputed) {
    struct Case {
        LayerSpec layer;
        SurfaceTexts coefficients;
        const char* message;
    };
    // The first three rows have R_a = 0 and are judged as solid layers, where one zero among K,
    // K_X and Hou is enough to refuse. In the fourth, R_a = -0.1 is not zero, so the layer counts
    // as a gap and is refused for its resistance instead. An empty coefficient is treated like a
    // zero, but text that is no number gets its own message.
    const Case cases[] = {
        {{0, 240, 1, 0, ""}, {"18.6", "8.7"}, "请输入结构参数！"},
        {{0.81, 240, 0, 0, ""}, {"18.6", "8.7"}, "请输入结构参数！"},
        {{0.81, 0, 1, 0, ""}, {"18.6", "8.7"}, "请输入结构参数！"},
        {{0, 0, 0, -0.1, ""}, {"18.6", "8.7"}, "请输入空气间层热阻！"},
        {{0.81, 240, 1, 0, ""}, {"0", "8.7"}, "请输入内外表面放热系数！"},
        {{0.81, 240, 1, 0, ""}, {"18.6", ""}, "请输入内外表面放热系数！"},
        {{0.81, 240, 1, 0, ""}, {"18.6", "-8.7"}, "请输入内外表面放热系数！"},
        {{0.81, 240, 1, 0, ""}, {"x", "8.7"}, "'x' 不是有效的数值。"},
    };
    for (const auto& c : cases) {
        RecordingReporter seen;
        EXPECT_FALSE(computeWall(rows({c.layer}), materials, c.coefficients, seen));
        // Comparing the whole list also proves that a refusal reports once and that no second
        // check adds to it.
        EXPECT_EQ(seen.errors(), std::vector<std::string>{c.message}) << c.message;
    }
}

TEST_F(WallCalculatorTest, LayerNumbersStopAtOneAndEight) {
    struct Case { int from, step, to; };
    // A step past either end stays where it is: 1 - 1 gives 1 and 8 + 1 gives 8.
    for (auto [from, step, to] : {Case{1, -1, 1}, Case{8, 1, 8}, Case{3, 1, 4}, Case{3, -1, 2}})
        EXPECT_EQ(stepLayer(from, step), to) << from << " " << step;
}

TEST_F(WallCalculatorTest, SaveLayerChecksItsBoxesAndAnAirGapChangesOnlyItsResistance) {
    struct Case {
        SurfaceTexts coefficients;
        LayerTexts layer;
        const char* message;
    };
    // The layer texts are conductivity, thickness and correction factor, then the air-gap flag,
    // its resistance and the material. With the flag set, the three blank boxes pass unnoticed and
    // only the blank resistance is refused. "24o" ends in a letter, not a zero.
    const Case refused[] = {
        {{"", "8.7"}, {"0.81", "240", "1"}, "请输入内外表面放热系数！"},
        {{"18.6", "8.7"}, {"0.81", "", "1"}, "请输入结构参数！"},
        {{"18.6", "8.7"}, {"0.81", "240", "0"}, "请输入结构参数！"},
        {{"18.6", "8.7"}, {"", "", "", true, ""}, "请输入空气间层热阻！"},
        {{"18.6", "8.7"}, {"0.81", "24o", "1"}, "'24o' 不是有效的数值。"},
    };
    for (const auto& c : refused) {
        RecordingReporter seen;
        EXPECT_FALSE(saveLayer(files.layers, 1, c.coefficients, c.layer, seen));
        EXPECT_EQ(seen.errors(), std::vector<std::string>{c.message}) << c.message;
    }
    EXPECT_TRUE(Table(files.layers, schemas::K_wall()).rows().empty()) << "refused input stores nothing";

    ASSERT_TRUE(saveLayer(files.layers, 2, surfaces, {"0.81", "240", "1", false, "", "重砂浆砌筑粘土砖砌体"}, report));
    // Saved under the same number 2, so it must update the stored row; a second row would make
    // layerRows return two. The blank boxes must not overwrite the 240 saved just before.
    ASSERT_TRUE(saveLayer(files.layers, 2, surfaces, {"", "", "", true, "0.15"}, report));
    auto stored = layerRows(files.layers);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].integer("N"), 2);
    EXPECT_DOUBLE_EQ(stored[0].real("R_a"), 0.15);
    EXPECT_DOUBLE_EQ(stored[0].real("Hou"), 240) << "an air gap leaves the other fields";
    auto shown = showLayer(files.layers, 2);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->airGap);
    EXPECT_FALSE(showLayer(files.layers, 3)) << "no layer 3: the boxes keep what they show";
}

TEST_F(WallCalculatorTest, SavingUnderANewNameWhileEditingReplacesTheEditedConstruction) {
    fillLayers({brick370[0], brick370[1]});
    // The last argument names the construction being edited; std::nullopt means a new one. The
    // result is stored as the text handed in: these layers would compute to about 1.55, and 1.60
    // comes back unchanged below.
    ASSERT_TRUE(saveConstruction(files, {"墙甲", "18.6", "8.7", "1.60"}, std::nullopt, report));
    ASSERT_TRUE(saveConstruction(files, {"墙乙", "18.6", "8.7", "2.00"}, std::nullopt, report));
    EXPECT_EQ(constructionNames(files.library), (std::vector<std::string>{"墙甲", "墙乙"}));

    // Emptied first, so that the two layers found afterwards can only have come from the library
    // through editConstruction.
    fillLayers({});
    auto loaded = editConstruction(files, "墙甲", report);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, "1.60");
    auto layers = layerRows(files.layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].text("Material"), "重砂浆砌筑粘土砖砌体");

    // Both the new name and the edited one matter here: 墙甲 goes, and 墙丙 is added at the end with
    // the layers now in the layer table.
    ASSERT_TRUE(saveConstruction(files, {"墙丙", "18.6", "8.7", "1.60"}, std::string("墙甲"), report));
    EXPECT_EQ(constructionNames(files.library), (std::vector<std::string>{"墙乙", "墙丙"}));
    // Saving under a name already in the library replaces that construction even without an edit,
    // and moves it behind 墙丙.
    ASSERT_TRUE(saveConstruction(files, {"墙乙", "23", "8.7", "2.10"}, std::nullopt, report));
    auto all = Table(files.library, schemas::Lib_K_wall()).rows();
    EXPECT_EQ(all.size(), 6u) << "墙乙 replaced whole: a header and two layers each";
    EXPECT_EQ(constructionNames(files.library), (std::vector<std::string>{"墙丙", "墙乙"}));
}

TEST_F(WallCalculatorTest, SaveConstructionNeedsAResultAndAName) {
    RecordingReporter seen;
    EXPECT_FALSE(saveConstruction(files, {"墙", "18.6", "8.7", ""}, std::nullopt, seen));
    EXPECT_FALSE(saveConstruction(files, {"", "18.6", "8.7", "1.2"}, std::nullopt, seen));
    EXPECT_FALSE(editConstruction(files, "", seen));
    EXPECT_FALSE(deleteConstruction(files.library, "", seen));
    // The order of the messages is the order of the calls above. The first call has a name but no
    // result, the second a result but no name.
    EXPECT_EQ(seen.errors(), (std::vector<std::string>{"请首先计算传热系数！", "请输入围护结构名称！", "请选择围护结构类型！",
                                                       "请选择围护结构类型类型！"}));
    EXPECT_TRUE(constructionNames(files.library).empty());
}

TEST_F(WallCalculatorTest, DeleteAsksAndRemovesTheHeaderAndItsLayers) {
    fillLayers({brick370[0]});
    ASSERT_TRUE(saveConstruction(files, {"墙", "18.6", "8.7", "1.2"}, std::nullopt, report));
    // `answer` is what the reporter replies to a question. Refusing must leave both rows, the
    // header and its one layer; each attempt asks again, hence two questions at the end.
    report.answer = false;
    EXPECT_FALSE(deleteConstruction(files.library, "墙", report));
    EXPECT_EQ(Table(files.library, schemas::Lib_K_wall()).rows().size(), 2u);
    report.answer = true;
    EXPECT_TRUE(deleteConstruction(files.library, "墙", report));
    EXPECT_TRUE(Table(files.library, schemas::Lib_K_wall()).rows().empty());
    EXPECT_EQ(report.questions(), (std::vector<std::string>{"确实要删除该项吗？", "确实要删除该项吗？"}));
}

TEST_F(WallCalculatorTest, MaterialsAreCheckedConvertedAndEditedInTheRowEditLoaded) {
    RecordingReporter seen;
    // The texts are name, density, conductivity and specific heat. The third call fails because
    // without a rowid it would add a second 石灰砂浆; the same name is accepted below once the rowid
    // of the loaded row is passed.
    EXPECT_FALSE(saveMaterial(materials, {"新材料", "", "0.5", "1"}, std::nullopt, seen));
    EXPECT_FALSE(saveMaterial(materials, {"新材料", "900", "o.5", "1"}, std::nullopt, seen));
    EXPECT_FALSE(saveMaterial(materials, {"石灰砂浆", "900", "0.5", "1"}, std::nullopt, seen));
    EXPECT_FALSE(loadMaterial(materials, "", seen));
    EXPECT_EQ(seen.errors(), (std::vector<std::string>{"输入数据不能为空！", "'o.5' 不是有效的数值。", "该材料名称已存在！",
                                                       "请选择材料名称！"}));
    EXPECT_EQ(materialNames(materials).size(), 3u);

    auto loaded = loadMaterial(materials, "石灰砂浆", report);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->texts.K, "0.81");
    ASSERT_TRUE(saveMaterial(materials, {"石灰砂浆", "1600", "0.7", "1.05"}, loaded->rowid, report))
        << "its own name is no clash";
    EXPECT_DOUBLE_EQ(findMaterial(materials, "石灰砂浆")->real("K"), 0.7);
    // A new material goes to the end of the table, and the names are listed in table order, not
    // sorted.
    ASSERT_TRUE(saveMaterial(materials, {"聚苯板", "30", "0.042", "1.38"}, std::nullopt, report));
    EXPECT_EQ(materialNames(materials).back(), "聚苯板");
    ASSERT_TRUE(deleteMaterial(materials, "水泥砂浆", report));
    EXPECT_EQ(materialNames(materials), (std::vector<std::string>{"重砂浆砌筑粘土砖砌体", "石灰砂浆", "聚苯板"}));
}
