/*
 * Reads and edits the rows of the materials table, finding them by name from the first row on.
 * Each function opens the table from the given path, so no state is shared between calls. An edit
 * starts with loadMaterial, whose rowid goes back to saveMaterial to mark the row to change;
 * without one, saveMaterial appends.
 */
#include "refdb/materials/materials.h"

#include <algorithm>

#include "base/control_characters.h"
#include "base/numbers.h"

namespace qinglan {

namespace {

const char* const noMaterialChosen = "请选择材料名称！";

Table materials(const std::filesystem::path& file) { return Table(file, schemas::K_material()); }

}  // namespace

std::vector<Row> materialRows(const std::filesystem::path& materialsFile) { return materials(materialsFile).rows(); }

std::vector<std::string> materialNames(const std::filesystem::path& materialsFile) {
    std::vector<std::string> names;
    for (const auto& row : materialRows(materialsFile)) names.push_back(row.text("Name"));
    return names;
}

std::optional<Row> findMaterial(const std::filesystem::path& materialsFile, const std::string& name) {
    for (auto& row : materialRows(materialsFile))
        if (row.text("Name") == name) return std::move(row);
    return std::nullopt;
}

std::optional<LoadedMaterial> loadMaterial(const std::filesystem::path& materialsFile, const std::string& selectedName,
                                           Reporter& report) {
    if (selectedName.empty()) {
        report.error(noMaterialChosen);
        return std::nullopt;
    }
    auto row = findMaterial(materialsFile, selectedName);
    // Unlike an empty selection, a name the table does not hold returns nothing without a message.
    if (!row) return std::nullopt;
    return LoadedMaterial{row->rowid, {row->text("Name"), row->text("Ruo"), row->text("K"), row->text("C")}};
}

Result saveMaterial(const std::filesystem::path& materialsFile, const MaterialTexts& typed,
                    std::optional<int64_t> editedRow, Reporter& report) {
    // The trimmed name is both compared and stored, so "砖 " counts as the existing "砖".
    const std::string name(trim(typed.Name));
    for (const auto* text : {&typed.Name, &typed.Ruo, &typed.K, &typed.C})
        if (trim(*text).empty()) return report.error("输入数据不能为空！");
    if (holdsControlCharacter(name)) return report.error(controlCharacterMessage("材料名称"));
    Table table = materials(materialsFile);
    Row row = table.newRow();
    row.set("Name", name);
    // Only the first element spells out std::pair; the list's element type is deduced from it, and
    // the other braces convert to that type.
    for (auto [field, text] : {std::pair{"Ruo", &typed.Ruo}, {"K", &typed.K}, {"C", &typed.C}}) {
        auto value = parseReal(*text);
        if (!value) return report.error(value.error());
        row.set(field, *value);
    }
    auto rows = table.rows();
    // The edited row may match its own name, so changing only the numbers passes; a new material
    // is compared with every row.
    if (std::any_of(rows.begin(), rows.end(),
                    [&](const Row& r) { return r.text("Name") == name && (!editedRow || r.rowid != *editedRow); }))
        return report.error("该材料名称已存在！");
    if (!editedRow) {
        table.append(row);
        return Result::done();
    }
    row.rowid = *editedRow;
    table.update(row);
    return Result::done();
}

Result deleteMaterial(const std::filesystem::path& materialsFile, const std::string& selectedName, Reporter& report) {
    if (selectedName.empty()) return report.error(noMaterialChosen);
    if (!report.question("确实要删除该项吗？")) return Result::stopped();
    // Looked up after the answer; if the name is gone, nothing is removed and the result is still
    // done.
    if (auto row = findMaterial(materialsFile, selectedName)) materials(materialsFile).remove(row->rowid);
    return Result::done();
}

}  // namespace qinglan
