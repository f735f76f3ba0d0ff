/*
 * Moves constructions between the shared library table and the scratch layer table, passing the
 * header boxes as texts. Saving copies the scratch layers into the library; editing copies them
 * back and overwrites the scratch table. Only the name ties a header row to its layers, so saving,
 * editing and deleting all pick rows by comparing it. Failed checks return through the reporter
 * before either table is written.
 */
#include "refdb/constructions/construction_library.h"

#include "base/control_characters.h"
#include "base/numbers.h"
#include "refdb/constructions/layer_table.h"

namespace qinglan {

namespace {

constexpr int64_t headerRow = 0;
constexpr int64_t layerRow = 1;
// Copied by field name in both directions; a field missing here would be lost on saving and on
// editing.
const char* const layerFields[] = {"N", "K", "Hou", "K_X", "R_a", "Material"};

Table library(const std::filesystem::path& file) { return Table(file, schemas::Lib_K_wall()); }

}  // namespace

std::vector<std::string> constructionNames(const std::filesystem::path& libraryFile) {
    std::vector<std::string> names;
    for (const auto& row : library(libraryFile).rows())
        if (row.integer("sys") == headerRow) names.push_back(row.text("Name"));
    return names;
}

Result saveConstruction(const ConstructionFiles& files, const ConstructionTexts& typed,
                        const std::optional<std::string>& editedName, Reporter& report) {
    if (trim(typed.result).empty()) return report.error("请首先计算传热系数！");
    // The trimmed name is stored and compared, so " A " replaces the rows of "A".
    const std::string name(trim(typed.name));
    if (name.empty()) return report.error("请输入围护结构名称！");
    if (holdsControlCharacter(name)) return report.error(controlCharacterMessage("围护结构名称"));
    Table table = library(files.library);
    Row header = table.newRow();
    header.set("sys", headerRow).set("Name", name);
    // The U-value is not recomputed: a result text of 0.47 is stored as 0.47.
    for (auto [field, text] : {std::pair{"A1", &typed.outer}, {"A2", &typed.inner}, {"Wall_K", &typed.result}}) {
        auto value = parseReal(*text);
        if (!value) return report.error(value.error());
        header.set(field, *value);
    }
    std::vector<Row> rows{header};
    for (const auto& layer : layerRows(files.layers)) {
        Row row = table.newRow();
        row.set("sys", layerRow).set("Name", name);
        for (const char* field : layerFields) row.set(field, layer.value(field));
        rows.push_back(std::move(row));
    }

    table.transaction([&](Table& t) {
        // Editing "A" and saving it as "B" removes the rows of both names; without editedName, "A"
        // stays beside the new "B".
        for (const auto& row : t.rows())
            if (row.text("Name") == name || (editedName && row.text("Name") == *editedName)) t.remove(row.rowid);
        t.appendAll(rows);
    });
    return Result::done();
}

std::optional<ConstructionTexts> editConstruction(const ConstructionFiles& files, const std::string& selectedName,
                                                  Reporter& report) {
    if (selectedName.empty()) {
        report.error("请选择围护结构类型！");
        return std::nullopt;
    }
    ConstructionTexts header;
    bool headerFound = false;
    Table layers(files.layers, schemas::K_wall());
    std::vector<Row> copied;
    for (const auto& row : library(files.library).rows()) {
        if (row.text("Name") != selectedName) continue;
        // Only the first header row fills the boxes, while layer rows are collected wherever they
        // stand.
        if (row.integer("sys") == headerRow && !headerFound) {
            headerFound = true;
            // An empty Wall_K gives an empty text, not 0.00, which saveConstruction refuses until
            // a result is computed.
            header = {row.text("Name"), row.text("A1"), row.text("A2"),
                      row.isEmpty("Wall_K") ? std::string() : formatFixed(row.real("Wall_K"), 2)};
        } else if (row.integer("sys") == layerRow) {
            Row layer = layers.newRow();
            for (const char* field : layerFields) layer.set(field, row.value(field));
            copied.push_back(std::move(layer));
        }
    }
    layers.replaceAll(copied);
    return header;
}

Result deleteConstruction(const std::filesystem::path& libraryFile, const std::string& name, Reporter& report) {
    if (name.empty()) return report.error("请选择围护结构类型类型！");
    // Declining returns before the table is opened.
    if (!report.question("确实要删除该项吗？")) return Result::stopped();
    Table table = library(libraryFile);
    table.transaction([&](Table& t) {
        for (const auto& row : t.rows())
            if (row.text("Name") == name) t.remove(row.rowid);
    });
    return Result::done();
}

}  // namespace qinglan
