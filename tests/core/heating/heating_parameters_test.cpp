/*
 * Checks how the additions and infiltration texts of the heating dialogs are read from and saved
 * to the project's AddDate table, and how orientation factors are looked up by city. A save either
 * stores its texts or returns a failed result and leaves a message in the reporter it was given.
 * The tests then read back through the same module and, where a number matters, straight from the
 * table row. Two tests go on to run heat(), which checks the stored values again. The fixture's
 * report gathers messages across calls within a test, so the order of the saves decides the order
 * of the expected errors.
 */
#include "heat_fixture.h"

#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>

#include "heating/heating_parameters.h"
#include "heating/orientation_factors.h"

using namespace qinglan;
using namespace qinglan::testing;

using HeatingParameters = HeatFixture;

TEST_F(HeatingParameters, AdditionsAreShownAsStoredAndSavedTogether) {
    // Cleared first, so that the template row appended below is the one that is read back.
    Table(paths().add, schemas::AddDate()).clear();
    Row template_(schemas::AddDate());
    template_.set("Dir_N", 10.0).set("Dir_E", -5.0).set("Dir_SE", -10.0).set("Dir_S", -15.0).set("X_Wind", 0.0);
    template_.set("X_Wall_D", 5.0).set("X_Win_Wall", 10.0).set("X_Time", 0.0);
    Table(paths().add, schemas::AddDate()).append(template_);
    // The row holds reals and the result is texts, so 10.0 has to come back in exactly the form
    // the default text has.
    EXPECT_EQ(readAdditions(context), defaultAdditions());

    // The texts go by position: the first lands in Dir_N and the eighth in X_Time, which the
    // column checks below confirm.
    AdditionTexts typed = {"12.5", "-4", "-8", "-12", "3", "6", "11", "15"};
    ASSERT_TRUE(saveAdditions(context, typed, report));
    EXPECT_EQ(readAdditions(context), typed);
    auto row = Table(paths().add, schemas::AddDate()).rows().front();
    EXPECT_EQ(row.real("Dir_N"), 12.5);
    EXPECT_EQ(row.real("X_Time"), 15);
}

TEST_F(HeatingParameters, AdditionsWithAnEmptyOrNonNumericBoxStoreNothing) {
    auto stored = readAdditions(context);
    // A lone space counts as an empty box and gets the empty message, not the one for a text that
    // is no number.
    AdditionTexts empty = {"10", "-5", "-10", "-15", "0", "5", "10", " "};
    EXPECT_FALSE(saveAdditions(context, empty, report));
    AdditionTexts text = {"abc", "-5", "-10", "-15", "0", "5", "10", "0"};
    EXPECT_FALSE(saveAdditions(context, text, report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"输入数据不能为空数！", "'abc' 不是有效的数值。"}));
    // One bad box refuses the whole save, so the seven good values beside it are not stored
    // either.
    EXPECT_EQ(readAdditions(context), stored);
}

TEST_F(HeatingParameters, InfiltrationSaveRewritesTheFixedMeteringFields) {
    // Both values differ from what the save writes, so finding 集中计量 and 80 afterwards proves that
    // they were overwritten.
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
    // Unlike the additions, an empty infiltration box is accepted and stored as an empty field,
    // not as zero.
    ASSERT_TRUE(saveInfiltration(context, {"二级", "0.67", "", "0.7"}, report));
    auto row = Table(paths().add, schemas::AddDate()).rows().front();
    EXPECT_TRUE(row.isEmpty("T_sj"));
    EXPECT_EQ(row.text("Win_fj"), "二级");

    EXPECT_FALSE(saveInfiltration(context, {"一级", "0.67", "6", "x"}, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"'x' 不是有效的数值。"});
    EXPECT_EQ(readInfiltration(context).Win_fj, "二级");

    // the run then refuses the empty shaft temperature
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    // The refused save above left its message in report; without clearing it the exact comparison
    // below would see two errors.
    report.entries.clear();
    EXPECT_FALSE(heat());
    EXPECT_EQ(report.errors(), std::vector<std::string>{"请输入有关渗透冷空气负荷计算参数！"});
}

TEST_F(HeatingParameters, ValuesBeyondAnySenseAreRefusedNamingTheBox) {
    const auto additions = readAdditions(context);
    const auto infiltration = readInfiltration(context);
    struct Case {
        std::function<Result(RecordingReporter&)> save;
        std::string message;
    };
    auto addition = [&](size_t box, const std::string& text) {
        // box and text are copied because the returned function runs in the loop below, when this
        // call's parameters are gone.
        return [&, box, text](RecordingReporter& r) {
            AdditionTexts typed = defaultAdditions();
            typed[box] = text;
            return saveAdditions(context, typed, r);
        };
    };
    auto infiltrationWith = [&](InfiltrationTexts typed) {
        return [&, typed](RecordingReporter& r) { return saveInfiltration(context, typed, r); };
    };
    const std::vector<Case> cases = {
        {addition(7, "101"), "间歇附加 的数值 101 超出合理范围（-100～100）。"},
        {addition(3, "-150"), "南 的数值 -150 超出合理范围（-100～100）。"},
        {addition(0, "1000"), "北、东北、西北 的数值 1000 超出合理范围（-100～100）。"},
        {infiltrationWith({"三级", "-1", "6", "0.8"}), "门窗缝隙渗风系数b 的数值 -1 超出合理范围（0～10）。"},
        {infiltrationWith({"三级", "0.67", "150", "0.8"}),
         "建筑物内形成热压作用的竖井计算温度 的数值 150 超出合理范围（-100～100）。"},
        {infiltrationWith({"三级", "0.67", "6", "11"}), "热压系数(Cr) 的数值 11 超出合理范围（0～10）。"},
    };
    for (const auto& c : cases) {
        RecordingReporter seen;
        EXPECT_FALSE(c.save(seen)) << c.message;
        EXPECT_EQ(seen.errors(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(readAdditions(context), additions);
    EXPECT_EQ(readInfiltration(context).Win_b, infiltration.Win_b);
    EXPECT_EQ(readInfiltration(context).T_sj, infiltration.T_sj);
    EXPECT_EQ(readInfiltration(context).Cr, infiltration.Cr);

    // A value a damaged table holds stops the run naming its column.
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    // Written by SQL because saveAdditions would refuse 500. The run reports the column name
    // X_Time where the dialog reports the box caption.
    SQLite::Database(paths().add.string(), SQLite::OPEN_READWRITE).exec("UPDATE AddDate SET X_Time = 500");
    EXPECT_FALSE(heat());
    ASSERT_FALSE(report.errors().empty());
    EXPECT_NE(report.errors().back().find("X_Time 列 的数值 500 超出合理范围（-100～100）"), std::string::npos)
        << report.errors().back();
}

TEST_F(HeatingParameters, OrientationFactorsByCityFirstRowWins) {
    // Neither added row may be the one found: 南 gives 0.15 for 北京, not the 1 added here, so an
    // earlier 北京 row wins over a later duplicate.
    orientationFactors("天津", {2, 2, 2, 2, 2, 2, 2, 2});
    orientationFactors("北京", {1, 1, 1, 1, 1, 1, 1, 1});
    auto n = findOrientationFactors(context.data(files::infiltration), "北京");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->of("南"), 0.15);
    EXPECT_EQ(n->of("东北"), 0.6);
    EXPECT_FALSE(n->allOne());
    // The city has to match as a whole; a longer name that begins with it finds nothing.
    EXPECT_FALSE(findOrientationFactors(context.data(files::infiltration), "北京市"));
}
