/*
 * Looks up, converts and edits the rows of one kind in a table shaped like Lib. Lookups go through
 * rowsOfKind, which scans the table anew on each call, so no rows are cached here. Editing takes
 * two calls: loadLibraryEntry turns a row into box texts and hands out its rowid, and
 * saveLibraryEntry takes both back, with rowid 0 for a new row. A refusal is reported at the point
 * where it is found.
 */
#include "refdb/library/envelope_library.h"

#include <fmt/format.h>

#include "base/control_characters.h"
#include "base/numbers.h"
#include "store/catalogue.h"

namespace qinglan {

namespace {

struct WindowAbbreviation {
    const char* construction;
    const char* abbreviation;
};

constexpr WindowAbbreviation abbreviations[] = {
    {"单层木窗", "单木"},     {"双层木窗", "双木"},     {"单层钢窗", "单钢"},     {"双层钢窗", "双钢"},
    {"单层铝合金窗", "单铝"}, {"双层铝合金窗", "双铝"}, {"单层塑钢窗", "单塑"}, {"双层塑钢窗", "双塑"},
};

// TY holds the enumerator's own number, so a roof row has 5; a row with TY 2 belongs to no kind
// here.
bool isOfKind(const Row& row, LibraryKind kind) { return row.integer("TY") == static_cast<int>(kind); }

std::vector<Row> rowsOfKind(const LibraryTable& table, LibraryKind kind) {
    std::vector<Row> rows;
    for (auto& row : Table(table.file, *table.schema).rows())
        if (isOfKind(row, kind)) rows.push_back(std::move(row));
    return rows;
}

// An empty field gives an empty text, not a number; otherwise the schema's field type decides
// between plain text and a formatted real.
std::string fieldText(const Row& row, const char* field) {
    if (row.isEmpty(field)) return {};
    return row.schema().fields[row.schema().at(field)].type == FieldType::Text ? row.text(field)
                                                                              : formatGeneral(row.real(field));
}

bool blank(const std::string& text) { return trim(text).empty(); }

// The numbers of a window in the order they are converted; each stored in its field.
struct NumberField {
    const char* field;
    std::string LibraryEntryTexts::*text;
};
constexpr NumberField windowNumbers[] = {
    {"Width", &LibraryEntryTexts::Width}, {"Height", &LibraryEntryTexts::Height},
    {"Area", &LibraryEntryTexts::Area},   {"K", &LibraryEntryTexts::K},
    {"Length", &LibraryEntryTexts::Length}, {"Hou_glass", &LibraryEntryTexts::Hou_glass},
};
constexpr NumberField wallNumbers[] = {{"K", &LibraryEntryTexts::K}};

// The row to store from checked boxes; nothing when a box was refused (already reported).
std::optional<Row> rowFromBoxes(const LibraryTable& table, LibraryKind kind, const LibraryEntryTexts& typed,
                                Reporter& report) {
    Row row(*table.schema);
    row.set("TY", static_cast<int64_t>(kind));
    std::string name = typed.Name;
    bool window = kind == LibraryKind::Window;
    if (window) {
        // All boxes are tested for blanks before any is converted, so a Width of "abc" beside a
        // blank Area is refused for the blank.
        for (const auto& n : windowNumbers)
            if (blank(typed.*n.text)) {
                report.error("输入数据不能为空！");
                return std::nullopt;
            }
        if (blank(typed.Type)) {
            report.error("输入数据不能为空！");
            return std::nullopt;
        }
        // A listed construction overrides the Name box: "双层钢窗", 1500 and 1800 store "双钢1500X1800"
        // whatever was typed. Only a window of another type needs a typed name.
        if (auto abbreviated = abbreviatedWindowName(typed.Type, typed.Width, typed.Height)) name = *abbreviated;
        else if (blank(name)) {
            report.error("请输入外窗名称！");
            return std::nullopt;
        }
    } else {
        if (blank(typed.K) || blank(typed.Type)) {
            report.error("输入数据不能为空！");
            return std::nullopt;
        }
        if (blank(name)) {
            report.error("请输入" + kindNoun(kind) + "名称！");
            return std::nullopt;
        }
    }
    // The two arrays differ in length and so in type; copying them into vectors gives both
    // branches one type and the loop one form.
    auto numbers = window ? std::vector<NumberField>(std::begin(windowNumbers), std::end(windowNumbers))
                          : std::vector<NumberField>(std::begin(wallNumbers), std::end(wallNumbers));
    for (const auto& n : numbers) {
        auto value = parseReal(typed.*n.text);
        if (!value) {
            // The row exists only in memory so far, so a box that fails after others were set
            // leaves the table unchanged.
            report.error(value.error());
            return std::nullopt;
        }
        row.set(n.field, *value);
    }
    // Tested once the name is settled, so that a composed window name is covered as well as a
    // typed one.
    if (holdsControlCharacter(name)) {
        report.error(controlCharacterMessage(window ? "外窗名称" : kindNoun(kind) + "名称"));
        return std::nullopt;
    }
    row.set("Name", name).set("Type", typed.Type);
    return row;
}

}  // namespace

std::string kindNoun(LibraryKind kind) {
    switch (kind) {
        case LibraryKind::Window: return "外窗";
        case LibraryKind::ExternalWall: return "外墙";
        case LibraryKind::InternalWall: return "内墙";
        case LibraryKind::Roof: return "屋面";
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

std::string selectMessage(LibraryKind kind) { return "请选择" + kindNoun(kind) + "类型！"; }

LibraryTable sharedLibrary(const std::filesystem::path& dataDir) {
    return {dataDir / files::library, &schemas::Lib()};
}

LibraryTable projectLibrary(const std::filesystem::path& prgFile) { return {prgFile, &schemas::Lib_Project()}; }

std::vector<std::string> libraryNames(const LibraryTable& table, LibraryKind kind) {
    std::vector<std::string> names;
    for (const auto& row : rowsOfKind(table, kind)) names.push_back(row.text("Name"));
    return names;
}

std::vector<std::string> libraryKValues(const LibraryTable& table, LibraryKind kind) {
    std::vector<std::string> values;
    for (const auto& row : rowsOfKind(table, kind)) values.push_back(formatGeneral(row.real("K")));
    return values;
}

std::optional<std::string> libraryTypeOfK(const LibraryTable& table, LibraryKind kind, const std::string& kText) {
    // Texts are compared, not doubles, so a K picked from libraryKValues finds its row again; when
    // two rows show the same K, the first one's Type is given.
    for (const auto& row : rowsOfKind(table, kind))
        if (formatGeneral(row.real("K")) == kText) return row.text("Type");
    return std::nullopt;
}

std::optional<Row> firstLibraryRow(const LibraryTable& table, LibraryKind kind, const std::string& name) {
    for (auto& row : rowsOfKind(table, kind))
        if (row.text("Name") == name) return std::move(row);
    return std::nullopt;
}

std::optional<LibraryWindow> findLibraryWindow(const LibraryTable& table, const std::string& name) {
    auto row = firstLibraryRow(table, LibraryKind::Window, name);
    if (!row) return std::nullopt;
    // Filled by position, so the order must follow LibraryWindow's members; two swapped doubles
    // would still compile.
    return LibraryWindow{row->real("Width"),  row->real("Height"),    row->real("Area"), row->real("K"),
                         row->real("Length"), row->real("Hou_glass"), row->text("Type")};
}

std::optional<LoadedEntry> loadLibraryEntry(const LibraryTable& table, LibraryKind kind,
                                            const std::string& selectedName, Reporter& report) {
    // An empty selection skips the scan, and a name the table does not hold ends in the same
    // message.
    auto row = selectedName.empty() ? std::nullopt : firstLibraryRow(table, kind, selectedName);
    if (!row) {
        report.error(selectMessage(kind));
        return std::nullopt;
    }
    LibraryEntryTexts texts{fieldText(*row, "Name"),   fieldText(*row, "K"),    fieldText(*row, "Type"),
                            fieldText(*row, "Width"),  fieldText(*row, "Height"), fieldText(*row, "Area"),
                            fieldText(*row, "Length"), fieldText(*row, "Hou_glass")};
    return LoadedEntry{row->rowid, std::move(texts)};
}

// The edited row is left out of the name check, so an entry can keep its name. As listed windows
// are named by type and size, a second "单层木窗" of 1200 by 1300 is refused even when its K differs.
Result saveLibraryEntry(const LibraryTable& table, LibraryKind kind, const LibraryEntryTexts& typed,
                        int64_t editedRowid, Reporter& report) {
    auto row = rowFromBoxes(table, kind, typed, report);
    if (!row) return Result::stopped();
    // A second row of a name could never be reached: every lookup takes the first.
    for (const auto& other : rowsOfKind(table, kind))
        if (other.rowid != editedRowid && other.text("Name") == row->text("Name"))
            return report.error(fmt::format("已有名称为“{}”的{}，请输入其它名称！", row->text("Name"), kindNoun(kind)));
    Table library(table.file, *table.schema);
    if (editedRowid == 0) {
        library.append(*row);
    } else {
        // The row was built afresh from the boxes, so it must be given the id of the row it
        // replaces.
        row->rowid = editedRowid;
        library.update(*row);
    }
    return Result::done();
}

Result deleteLibraryEntry(const LibraryTable& table, LibraryKind kind, const std::string& selectedName,
                          Reporter& report) {
    if (selectedName.empty()) return report.error(selectMessage(kind));
    if (!report.question("确实要删除该项吗？")) return Result::stopped();
    // If no row has the name, nothing is removed and the result is still done.
    if (auto row = firstLibraryRow(table, kind, selectedName)) Table(table.file, *table.schema).remove(row->rowid);
    return Result::done();
}

// A blank or unreadable box gives no text and no message. Each side is turned into metres first:
// 2000 and 1500 give 2 × 1.5, so "3".
std::optional<std::string> windowAreaText(const std::string& width, const std::string& height) {
    if (blank(width) || blank(height)) return std::nullopt;
    auto w = parseReal(width), h = parseReal(height);
    if (!w || !h) return std::nullopt;
    return formatGeneral(*w / 1000 * (*h / 1000));
}

// The type must match exactly, and the sizes are joined as typed; when saving, rowFromBoxes tests
// them for blanks before this call and converts them after it.
std::optional<std::string> abbreviatedWindowName(const std::string& type, const std::string& width,
                                                 const std::string& height) {
    for (const auto& a : abbreviations)
        if (type == a.construction) return std::string(a.abbreviation) + width + "X" + height;
    return std::nullopt;
}

const std::vector<std::string>& windowConstructions() {
    // Built on the first call from the abbreviation table, so a construction added there also
    // appears in this list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& a : abbreviations) all.emplace_back(a.construction);
        return all;
    }();
    return names;
}

}  // namespace qinglan
