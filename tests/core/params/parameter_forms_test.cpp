/*
 * Checks the parameter dialogs that share one system record, each owning some of its fields. A
 * form describes its number boxes and choice groups; loading turns the owned fields into texts and
 * codes, and saving converts them back and writes them in place. The helpers work out from the
 * record's layout which bytes a form may touch, so the main test covers every form in the list
 * without naming one. A save with a bad box must change no byte.
 */
#include <gtest/gtest.h>

#include <set>

#include "params/owned_fields.h"
#include "params/parameter_forms.h"
#include "params/system_record.h"
#include "project_fixture.h"

using namespace qinglan;
using qinglan::testing::ProjectFixture;

namespace {

using ParameterFormTest = ProjectFixture;

// The size follows from the type of the member the field points to: 8 bytes for a double, 4 for an
// int32_t. Anything else is taken as text, which occupies one byte more than its capacity. A new
// member type needs its own case here, or its bytes would be miscounted.
size_t fieldBytes(const LayoutField<SystemRecord>& f) {
    if (std::holds_alternative<double SystemRecord::*>(f.member)) return 8;
    if (std::holds_alternative<int32_t SystemRecord::*>(f.member)) return 4;
    return f.capacity + 1;
}

// Collects single byte positions rather than ranges, so fields need not lie side by side. A double
// at offset 40, for example, contributes 40 to 47.
std::set<size_t> ownedOffsets(const ParameterForm& form) {
    std::set<size_t> offsets;
    auto add = [&](std::string_view name) {
        const auto& f = systemField(name);
        for (size_t i = 0; i < fieldBytes(f); ++i) offsets.insert(f.offset + i);
    };
    for (const auto& box : form.numbers) add(box.field);
    for (auto group : form.choices) add(group);
    return offsets;
}

}  // namespace

TEST_F(ParameterFormTest, OkOfEveryDialogChangesNoByteOutsideItsFields) {
    for (const auto& form : parameterForms()) {
        // The pattern is laid down afresh for each form, so what the previous form wrote cannot
        // hide a stray byte.
        fillSysWithPattern();
        auto before = sysBytes();
        ParameterTexts typed;
        // 1.25 has an exact binary value and is its own shortest text, so the reading below must
        // return the same characters.
        for (const auto& box : form.numbers) typed.numbers[std::string(box.field)] = "1.25";
        for (auto group : form.choices) typed.choices[std::string(group)] = 2;

        ASSERT_TRUE(saveParameters(form, paths().sys, typed, report)) << form.name;

        auto after = sysBytes();
        auto owned = ownedOffsets(form);
        for (size_t i = 0; i < after.size(); ++i)
            if (!owned.count(i)) {
                EXPECT_EQ(after[i], before[i]) << form.name << " byte " << i;
            }
        // The fields of other forms still hold the pattern here, so loading has to get by with the
        // form's own fields.
        auto shown = loadParameters(form, paths().sys);
        for (const auto& [field, text] : shown.numbers) EXPECT_EQ(text, "1.25") << form.name << " " << field;
        for (const auto& [field, code] : shown.choices) EXPECT_EQ(code, 2) << form.name << " " << field;
    }
}

TEST_F(ParameterFormTest, ShowGivesTheShortestGeneralFormAndTheStoredCodes) {
    auto glass = loadParameters(parameterForm("Form_glass"), paths().sys);
    EXPECT_EQ(glass.numbers.at("GlassIndex"), "1.515");
    EXPECT_EQ(glass.numbers.at("GlassExtinction"), "0.04574");
    auto shade = loadParameters(parameterForm("Form_shade"), paths().sys);
    EXPECT_EQ(shade.numbers.at("ShadeL"), "0");
    auto wh = loadParameters(parameterForm("Form_WH"), paths().sys);
    EXPECT_EQ(wh.numbers.at("AlphaOut"), "18.6");
    EXPECT_EQ(wh.choices.at("RoofColour"), 1);
    auto sun = loadParameters(parameterForm("Form_sun"), paths().sys);
    EXPECT_EQ(sun.choices.at("GroundType"), 3);
    EXPECT_EQ(sun.choices.at("ClarityGrade"), 4);
}

TEST_F(ParameterFormTest, GlassIndexOfOnePointFiftyTwoIsStoredAlone) {
    auto before = SystemRecord::read(paths().sys);
    // The other boxes are saved again from the texts just shown. The record can match in full only
    // if the shortest form, such as 0.04574, converts back to the very same number.
    ParameterTexts typed = loadParameters(parameterForm("Form_glass"), paths().sys);
    typed.numbers["GlassIndex"] = "1.52";
    ASSERT_TRUE(saveParameters(parameterForm("Form_glass"), paths().sys, typed, report));
    auto expected = before;
    expected.GlassIndex = 1.52;
    EXPECT_EQ(SystemRecord::read(paths().sys), expected);
}

TEST_F(ParameterFormTest, ABoxThatDoesNotConvertStopsOkBeforeAnythingIsWritten) {
    struct Case {
        const char* form;
        const char* field;
        const char* text;
        const char* message;
    };
    for (auto c : {Case{"Form_eqipment", "EquipUtilisation", "abc", "'abc' 不是有效的数值。"},
                   Case{"Form_eqipment", "EquipPowerRatio", "0,5", "'0,5' 不是有效的数值。"},
                   Case{"Form_glass", "GlassIndex", "", "'' 不是有效的数值。"},
                   Case{"Form_K_safe", "SafetyFactor", "", "安全系数不能为空数!"},
                   Case{"Form_K_safe", "SafetyFactor", "  ", "安全系数不能为空数!"},
                   Case{"Form_K_safe", "SafetyFactor", "x", "'x' 不是有效的数值。"}}) {
        const auto& form = parameterForm(c.form);
        auto before = sysBytes();
        ParameterTexts typed;
        // The remaining boxes get valid entries, so a save that wrote field by field up to the bad
        // box would show in the bytes.
        for (const auto& box : form.numbers) typed.numbers[std::string(box.field)] = "9";
        for (auto group : form.choices) typed.choices[std::string(group)] = 3;
        // An empty or blank safety factor has a message of its own, while an empty box elsewhere
        // gets the general one about conversion.
        typed.numbers[c.field] = c.text;
        report.entries.clear();

        EXPECT_FALSE(saveParameters(form, paths().sys, typed, report)) << c.form << " " << c.text;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(sysBytes(), before) << c.form << " " << c.text;
    }
}

TEST_F(ParameterFormTest, SafetyFactorZeroAndNegativeNumbersAreStoredAsTyped) {
    ParameterTexts typed;
    typed.numbers["SafetyFactor"] = "0";
    ASSERT_TRUE(saveParameters(parameterForm("Form_K_safe"), paths().sys, typed, report));
    // The dialog stores a safety factor of 0 without complaint; it is the heating run that refuses
    // it later.
    EXPECT_EQ(SystemRecord::read(paths().sys).SafetyFactor, 0);
    typed = loadParameters(parameterForm("Form_shade"), paths().sys);
    typed.numbers["ShadeG"] = "-0.3";
    ASSERT_TRUE(saveParameters(parameterForm("Form_shade"), paths().sys, typed, report));
    EXPECT_EQ(SystemRecord::read(paths().sys).ShadeG, -0.3);
}

TEST_F(ParameterFormTest, AStoredCodeMatchingNoButtonIsShownAsStoredAndReplacedByTheCheckedOne) {
    auto record = SystemRecord::read(paths().sys);
    // Loading passes the 0 through without replacing it by a default, so the dialog can show that
    // no button matches.
    record.GroundType = 0;
    record.write(paths().sys);
    const auto& sun = parameterForm("Form_sun");
    EXPECT_EQ(loadParameters(sun, paths().sys).choices.at("GroundType"), 0);
    ParameterTexts typed;
    typed.choices = {{"GroundType", 3}, {"ClarityGrade", 4}};
    ASSERT_TRUE(saveParameters(sun, paths().sys, typed, report));
    EXPECT_EQ(SystemRecord::read(paths().sys).GroundType, 3);
}
