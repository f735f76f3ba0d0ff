/*
 * Moves the texts of two dialogs into and out of the first row of a project's AddDate table. Both
 * saves take the same path: each typed text that must be a number is parsed and held against its
 * column's range before the table is opened, then the first row is changed in memory and written
 * back with a single update. A refused value therefore leaves the stored row as it was. The
 * readers go the other way and hand stored fields back as text.
 */
#include "heating/heating_parameters.h"

#include "base/numbers.h"
#include "base/value_limits.h"
#include "heating/add_date.h"
#include "store/schema.h"
#include "store/table.h"

namespace qinglan {

// Only the index ties a field to its typed text, its label and its default, so a reordering has to
// be repeated in additionLabels and defaultAdditions(). Index 5, for example, is X_Wall_D,
// labelled 两面外墙修正, with the default 5.
const std::array<const char*, 8>& additionFields() {
    static const std::array<const char*, 8> fields = {"Dir_N",    "Dir_E",      "Dir_SE", "Dir_S",
                                                      "X_Wind",   "X_Wall_D",   "X_Win_Wall", "X_Time"};
    return fields;
}

namespace {

// A typed number within the range of its column's kind; the message names the box.
Expected<double> sensibleValue(const char* field, double value, std::string_view label) {
    // The range comes from the column's definition in the schema, so the dialog holds no limits of
    // its own.
    const FieldDef& column = schemas::AddDate().fields[schemas::AddDate().at(field)];
    return checkedValue(*column.kind, value, label);
}

// The boxes of the additions dialog, in the order of additionFields().
constexpr std::array<const char*, 8> additionLabels = {"北、东北、西北", "东、西", "东南、西南", "南", "风力修正",
                                                       "两面外墙修正", "窗墙面积比过大修正", "间歇附加"};

}  // namespace

AdditionTexts defaultAdditions() { return {"10", "-5", "-10", "-15", "0", "5", "10", "0"}; }

// Without a row all eight texts stay empty, and saveAdditions() would refuse them in that state.
AdditionTexts readAdditions(const ProjectContext& project) {
    AdditionTexts texts;
    Table table(project.paths.add, schemas::AddDate());
    if (auto row = firstAddDateRow(table))
        for (size_t i = 0; i < texts.size(); ++i) texts[i] = storedText(*row, additionFields()[i]);
    return texts;
}

Result saveAdditions(const ProjectContext& project, const AdditionTexts& typed, Reporter& report) {
    // All boxes are searched for blanks before the first is parsed, so a blank last box is
    // reported ahead of an unreadable number in the first.
    for (const auto& text : typed)
        if (trim(text).empty()) return report.error("输入数据不能为空数！");
    std::array<double, 8> values{};
    for (size_t i = 0; i < typed.size(); ++i) {
        auto value = parseReal(typed[i]);
        if (!value) return report.error(value.error());
        auto sensible = sensibleValue(additionFields()[i], *value, additionLabels[i]);
        if (!sensible) return report.error(sensible.error());
        values[i] = *sensible;
    }
    Table table(project.paths.add, schemas::AddDate());
    auto row = firstAddDateRow(table);
    // A save updates the existing row and does not insert one, so a table without a row is an
    // error here.
    if (!row) return report.error(noAddDateRowMessage(project.paths.add));
    for (size_t i = 0; i < values.size(); ++i) row->set(additionFields()[i], values[i]);
    table.update(*row);
    return Result::done();
}

InfiltrationTexts readInfiltration(const ProjectContext& project) {
    Table table(project.paths.add, schemas::AddDate());
    auto row = firstAddDateRow(table);
    if (!row) return {};
    // The values fill InfiltrationTexts by position, so this order must follow the order of its
    // members.
    return {storedText(*row, "Win_fj"), storedText(*row, "Win_b"), storedText(*row, "T_sj"),
            storedText(*row, "Cr")};
}

namespace {

// An empty box stores an empty field; anything else must be a number within its column's range.
Expected<Value> optionalNumber(const std::string& typed, const char* field, std::string_view label) {
    // A blank and a zero stay distinct: a box of spaces gives an empty Value, while "0" is parsed,
    // range-checked and stored as the number 0.
    if (trim(typed).empty()) return Value{};
    auto value = parseReal(typed);
    if (!value) return Expected<Value>::failure(value.error());
    auto sensible = sensibleValue(field, *value, label);
    if (!sensible) return Expected<Value>::failure(sensible.error());
    return Value{*sensible};
}

}  // namespace

Result saveInfiltration(const ProjectContext& project, const InfiltrationTexts& typed, Reporter& report) {
    auto b = optionalNumber(typed.Win_b, "Win_b", "门窗缝隙渗风系数b");
    if (!b) return report.error(b.error());
    auto shaft = optionalNumber(typed.T_sj, "T_sj", "建筑物内形成热压作用的竖井计算温度");
    if (!shaft) return report.error(shaft.error());
    auto cr = optionalNumber(typed.Cr, "Cr", "热压系数(Cr)");
    if (!cr) return report.error(cr.error());

    Table table(project.paths.add, schemas::AddDate());
    auto row = firstAddDateRow(table);
    if (!row) return report.error(noAddDateRowMessage(project.paths.add));
    // These five fields do not come from the dialog; every save puts the same values over whatever
    // the row held.
    row->set("FH", std::string("集中计量")).set("T_hj", 6.0).set("K_hj", 2.0).set("K_mid", 50.0).set("K_up", 80.0);
    row->set("Win_fj", typed.Win_fj.empty() ? Value{} : Value{typed.Win_fj});
    row->set("Win_b", *b).set("T_sj", *shaft).set("Cr", *cr);
    table.update(*row);
    return Result::done();
}

const std::array<const char*, 5>& windowGrades() {
    static const std::array<const char*, 5> grades = {"一级", "二级", "三级", "四级", "五级"};
    return grades;
}

}  // namespace qinglan
