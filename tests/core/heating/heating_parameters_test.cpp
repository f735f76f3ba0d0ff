/*
 * Checks how the heating additions and infiltration parameters travel between dialog texts and the
 * row of the add table, and how a city's orientation factors are looked up. The save tests go
 * through context and then reread what is stored, partly as dialog texts and partly as raw
 * columns. A refused save leaves the stored values as they were, and its message joins the earlier
 * ones in the shared report, in call order.
 */
#include "heat_fixture.h"

#include "heating/heating_parameters.h"
#include "heating/orientation_factors.h"

using namespace qinglan;
using namespace qinglan::testing;

using HeatingParameters = HeatFixture;

TEST_F(HeatingParameters, AdditionsAreShownAsStoredAndSavedTogether) {
    Table(paths().add, schemas::AddDate()).clear();
    Row template_(schemas::AddDate());
    template_.set("Dir_N", 10.0).set("Dir_E", -5.0).set("Dir_SE", -10.0).set("Dir_S", -15.0).set("X_Wind", 0.0);
    template_.set("X_Wall_D", 5.0).set("X_Win_Wall", 10.0).set("X_Time", 0.0);
    Table(paths().add, schemas::AddDate()).append(template_);
    EXPECT_EQ(readAdditions(context), defaultAdditions());

    // The texts follow the order in which the template row is filled above, from Dir_N first to
    // X_Time last.
    AdditionTexts typed = {"12.5", "-4", "-8", "-12", "3", "6", "11", "15"};
    ASSERT_TRUE(saveAdditions(context, typed, report));
    EXPECT_EQ(readAdditions(context), typed);
    auto row = Table(paths().add, schemas::AddDate()).rows().front();
    EXPECT_EQ(row.real("Dir_N"), 12.5);
    EXPECT_EQ(row.real("X_Time"), 15);
}

TEST_F(HeatingParameters, AdditionsWithAnEmptyOrNonNumericBoxStoreNothing) {
    auto stored = readAdditions(context);
    // A box holding one space counts as empty and gets its own message, while abc below gets the
    // conversion message.
    AdditionTexts empty = {"10", "-5", "-10", "-15", "0", "5", "10", " "};
    EXPECT_FALSE(saveAdditions(context, empty, report));
    AdditionTexts text = {"abc", "-5", "-10", "-15", "0", "5", "10", "0"};
    EXPECT_FALSE(saveAdditions(context, text, report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"输入数据不能为空数！", "'abc' 不是有效的数值。"}));
    EXPECT_EQ(readAdditions(context), stored);
}

TEST_F(HeatingParameters, InfiltrationSaveRewritesTheFixedMeteringFields) {
    // FH and K_up start with values that differ from the ones expected below, so 集中计量 and 80 can
    // only come from the save. Neither is among the texts handed to it.
    addDate("FH", std::string("分户计量"));
    addDate("K_up", 1.0);
    auto shown = readInfiltration(context);
    EXPECT_EQ(shown.Win_fj, "三级");
    EXPECT_EQ(shown.Win_b, "0.67");
    EXPECT_EQ(shown.T_sj, "6");
    EXPECT_EQ(shown.Cr, "0.8");
    ASSERT_TRUE(saveInfiltration(context, shown, report));
    auto row = Table(paths().add, schemas::AddDate()).rows().front();
    EXPECT_EQ(row.text("FH"), "集中计量");
    EXPECT_EQ(row.real("T_hj"), 6);
    EXPECT_EQ(row.real("K_hj"), 2);
    EXPECT_EQ(row.real("K_mid"), 50);
    EXPECT_EQ(row.real("K_up"), 80);
    EXPECT_EQ(row.real("Cr"), 0.8);
}

TEST_F(HeatingParameters, InfiltrationStoresEmptyBoxesButRefusesText) {
    ASSERT_TRUE(saveInfiltration(context, {"二级", "0.67", "", "0.7"}, report));
    auto row = Table(paths().add, schemas::AddDate()).rows().front();
    // The empty box becomes an empty cell, not a refusal; the missing value is caught only when
    // the heating run starts.
    EXPECT_TRUE(row.isEmpty("T_sj"));
    EXPECT_EQ(row.text("Win_fj"), "二级");

    EXPECT_FALSE(saveInfiltration(context, {"一级", "0.67", "6", "x"}, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"'x' 不是有效的数值。"});
    EXPECT_EQ(readInfiltration(context).Win_fj, "二级");

    // the run then refuses the empty shaft temperature
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    report.entries.clear();
    EXPECT_FALSE(heat());
    EXPECT_EQ(report.errors(), std::vector<std::string>{"请输入有关渗透冷空气负荷计算参数！"});
}

TEST_F(HeatingParameters, OrientationFactorsByCityFirstRowWins) {
    orientationFactors("天津", {2, 2, 2, 2, 2, 2, 2, 2});
    // This row lands behind the fixture's 北京 row. A lookup taking the last match would give 1 for
    // 南, not 0.15.
    orientationFactors("北京", {1, 1, 1, 1, 1, 1, 1, 1});
    auto n = findOrientationFactors(context.data(files::infiltration), "北京");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->of("南"), 0.15);
    EXPECT_EQ(n->of("东北"), 0.6);
    EXPECT_FALSE(n->allOne());
    // The city name must match whole; a shared beginning is not enough.
    EXPECT_FALSE(findOrientationFactors(context.data(files::infiltration), "北京市"));
}
