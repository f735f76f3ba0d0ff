/*
 * Drives the parameter dialogs from one table: each entry names the real fields shown as number
 * boxes and the integer fields shown as option groups, and loading and saving walk these lists.
 * Loading turns the owned record fields into texts and codes. Saving converts and checks every
 * input first and touches the file only in its last step. The field name links table, controls and
 * record layout, so it must be the same in all three.
 */
#include "params/parameter_forms.h"

#include <stdexcept>

#include "base/numbers.h"
#include "params/owned_fields.h"
#include "params/system_record.h"

namespace qinglan {

const std::vector<ParameterForm>& parameterForms() {
    static const std::vector<ParameterForm> forms = {
        {"Form_sun", {}, {"GroundType", "ClarityGrade"}},
        {"Form_glass", {{"GlassIndex"}, {"GlassExtinction"}}, {}},
        {"Form_shade", {{"ShadeL"}, {"ShadeM"}, {"ShadeF"}, {"ShadeG"}}, {}},
        {"Form_WH", {{"AlphaOut"}, {"AlphaIn"}}, {"WallColour", "RoofColour"}},
        {"Form_room", {}, {"FurnitureType", "RoomStructure", "FloorType"}},
        {"Form_eqipment",
         {{"EquipSimultaneity"}, {"EquipUtilisation"}, {"EquipVentFactor"}, {"MotorEfficiency"},
          {"EquipInputFactor"}, {"EquipPowerRatio"}},
         {"EquipPlacement"}},
        {"Form_K_safe", {{"SafetyFactor", "安全系数不能为空数!"}}, {}},
    };
    return forms;
}

// The reference points into the static table and stays valid after the call; an unknown name
// throws, as there is no fallback form.
const ParameterForm& parameterForm(std::string_view name) {
    for (const auto& form : parameterForms())
        if (form.name == name) return form;
    throw std::logic_error("no parameter dialog " + std::string(name));
}

namespace {

// The layout gives a member pointer for the name; std::get throws if that field is not a double,
// so a form's numbers may list real fields only.
double& realField(SystemRecord& r, std::string_view name) {
    return r.*std::get<double SystemRecord::*>(systemField(name).member);
}

int32_t& integerField(SystemRecord& r, std::string_view name) {
    return r.*std::get<int32_t SystemRecord::*>(systemField(name).member);
}

// A box missing from the typed texts counts as blank and meets the same checks as one left empty.
std::string typedText(const ParameterTexts& typed, std::string_view field) {
    auto it = typed.numbers.find(std::string(field));
    return it == typed.numbers.end() ? std::string() : it->second;
}

std::vector<std::string_view> ownedBy(const ParameterForm& form) {
    std::vector<std::string_view> owned;
    for (const auto& box : form.numbers) owned.push_back(box.field);
    for (auto group : form.choices) owned.push_back(group);
    return owned;
}

}  // namespace

ParameterTexts loadParameters(const ParameterForm& form, const std::filesystem::path& sysFile) {
    SystemRecord record = readOwnedFields(sysFile, ownedBy(form));
    ParameterTexts shown;
    for (const auto& box : form.numbers) shown.numbers[std::string(box.field)] = formatGeneral(realField(record, box.field));
    for (auto group : form.choices) shown.choices[std::string(group)] = integerField(record, group);
    return shown;
}

Result saveParameters(const ParameterForm& form, const std::filesystem::path& sysFile, const ParameterTexts& typed,
                      Reporter& report) {
    std::map<std::string_view, double> converted;
    for (const auto& box : form.numbers) {
        std::string text = typedText(typed, box.field);
        // Only a box with its own message is refused here; blank text in any other box goes on to
        // parseReal.
        if (!box.emptyMessage.empty() && trim(text).empty()) return report.error(box.emptyMessage);
        auto value = parseReal(text);
        if (!value) return report.error(value.error());
        auto sensible = checkedSystemValue(box.field, *value);
        if (!sensible) return report.error(sensible.error());
        converted[box.field] = *value;
    }
    for (auto group : form.choices) {
        auto it = typed.choices.find(std::string(group));
        // A group absent from the typed choices is skipped here and again below, so it is never
        // listed as owned.
        if (it == typed.choices.end()) continue;
        auto known = checkedSystemValue(group, it->second);
        if (!known) return report.error(known.error());
    }

    // Starts from zeros, not from the file, so each field set below must also be pushed to owned,
    // and no other field may be.
    SystemRecord record;
    std::vector<std::string_view> owned;
    for (const auto& [field, value] : converted) {
        realField(record, field) = value;
        owned.push_back(field);
    }
    for (auto group : form.choices) {
        auto it = typed.choices.find(std::string(group));
        if (it == typed.choices.end()) continue;
        integerField(record, group) = it->second;
        owned.push_back(group);
    }
    writeOwnedFields(sysFile, record, owned);
    return Result::done();
}

}  // namespace qinglan
