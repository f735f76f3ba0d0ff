/*
 * Moves surface rows between the table file, SurfaceRow and the packed SurfaceRowList. Both
 * readSurfaceRows go through readRows, which digests the cells of a row, converts them, checks the
 * numbers and stores the row in the container asked for; a number out of range ends the read with
 * an exception instead of a partial list. The packed list holds texts as pool numbers, which
 * unpack turns back into strings. Position i means the same column in surfaceNumberColumns or
 * surfaceTextColumns, in Texts and in a packed row, so these must keep one order.
 */
#include "surfaces/surface_rows.h"

#include <type_traits>

#include <fmt/format.h>

#include "store/store_error.h"
#include "store/table.h"
#include "store/overlapped_rows.h"
#include "store/table_digest.h"
#include "surfaces/surface_limits.h"

namespace qinglan {

std::string kindName(int64_t faceNo) {
    // Indexed by FaceNo, so the order follows the constants in face, and the bound 10 must grow
    // with the list. 4 gives "内墙", 12 gives "传热面12".
    static const char* names[] = {"房间", "外墙", "外窗", "屋面", "内墙", "天窗", "人员", "灯光", "设备", "其它", "水槽"};
    return faceNo >= 0 && faceNo <= 10 ? names[faceNo] : "传热面" + std::to_string(faceNo);
}

namespace {

// The positions of the columns in a schema of the surfaces' fields, found
// once for the schema of the rows before: an import converts every row.
struct SurfaceColumnPositions {
    const Schema* schema = nullptr;
    size_t roomNo = 0, faceNo = 0;
    std::array<size_t, surfaceNumberColumns.size()> numbers{};
    std::array<size_t, surfaceTextColumns.size()> texts{};
};

const SurfaceColumnPositions& positionsIn(const Schema& schema) {
    thread_local SurfaceColumnPositions known;
    // The schema is recognised by its address, not its content, so rows sharing one Schema object
    // skip the lookups by name. Being thread_local, the positions need no lock.
    if (known.schema == &schema) return known;
    known.schema = &schema;
    known.roomNo = schema.at("RoomNo");
    known.faceNo = schema.at("FaceNo");
    for (size_t i = 0; i < surfaceNumberColumns.size(); ++i) known.numbers[i] = schema.at(surfaceNumberColumns[i].first);
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) known.texts[i] = schema.at(surfaceTextColumns[i].first);
    return known;
}

}  // namespace

SurfaceRow surfaceRowOf(const Row& r) {
    const SurfaceColumnPositions& at = positionsIn(r.schema());
    SurfaceRow row;
    row.RoomNo = r.integer(at.roomNo);
    row.FaceNo = r.integer(at.faceNo);
    for (size_t i = 0; i < surfaceNumberColumns.size(); ++i) row.*surfaceNumberColumns[i].second = r.real(at.numbers[i]);
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) row.*surfaceTextColumns[i].second = r.text(at.texts[i]);
    return row;
}

void SurfaceRowList::push_back(const SurfaceRow& row) {
    Texts texts;
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) texts[i] = row.*surfaceTextColumns[i].second;
    push_back(row, texts);
}

// The text members of `numbers` are ignored: readRows passes a row whose strings may not be
// filled.
void SurfaceRowList::push_back(const SurfaceRow& numbers, const Texts& texts) {
    Packed& p = rows_.emplace_back();
    p.RoomNo = numbers.RoomNo;
    p.FaceNo = numbers.FaceNo;
    for (size_t i = 0; i < surfaceNumberColumns.size(); ++i) p.numbers[i] = numbers.*surfaceNumberColumns[i].second;
    // Before the first row lastTexts_ is all 0, so the pool is asked for text 0 before any number
    // has been drawn from it.
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) {
        // A column mostly repeats the text of the row before (the room's name, a window's glazing).
        if (texts[i] != texts_.text(lastTexts_[i])) lastTexts_[i] = texts_.number(texts[i]);
        p.texts[i] = lastTexts_[i];
    }
}

void SurfaceRowList::unpack(const Packed& p, SurfaceRow& row, Shown& shown) const {
    row.RoomNo = p.RoomNo;
    row.FaceNo = p.FaceNo;
    for (size_t i = 0; i < surfaceNumberColumns.size(); ++i) row.*surfaceNumberColumns[i].second = p.numbers[i];
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) {
        // shown must describe this very row, or an old text would stay in it. nothingShown starts
        // with UINT32_MAX so that the first row copies its texts; after that, a column with number
        // 5 in two visited rows running keeps its string untouched.
        if (p.texts[i] == shown[i]) continue;
        row.*surfaceTextColumns[i].second = texts_.text(p.texts[i]);
        shown[i] = p.texts[i];
    }
}

namespace {

// Every row in table order, each cell read once: digested and put into its
// member by the field's type, on the thread that follows the read.
template <class Rows>
Rows readRows(const std::filesystem::path& facec, ContentDigest& digest,
              const std::function<void(const SurfaceRow&)>& alsoVisit) {
    const Schema& s = schemas::AC_Face();
    struct Field {
        int64_t SurfaceRow::*integer = nullptr;
        double SurfaceRow::*real = nullptr;
        int text = -1;  // the position among surfaceTextColumns
    };
    // One entry per schema column in schema order, so that cells[i] belongs to fields[i]. Names
    // are looked up here once and not for every row.
    std::vector<Field> fields(s.fields.size());
    fields[s.at("RoomNo")].integer = &SurfaceRow::RoomNo;
    fields[s.at("FaceNo")].integer = &SurfaceRow::FaceNo;
    for (const auto& [column, member] : surfaceNumberColumns) fields[s.at(column)].real = member;
    for (size_t i = 0; i < surfaceTextColumns.size(); ++i) fields[s.at(surfaceTextColumns[i].first)].text = static_cast<int>(i);

    Table table(facec, s);
    Rows rows;
    rows.reserve(table.rowCount());
    SurfaceRow row;
    SurfaceRowList::Texts texts;  // the row's texts as stored, valid while it is consumed
    size_t read = 0;
    // The callback works on row, texts, read and rows by reference, so these must not be touched
    // elsewhere until addAll returns.
    OverlappedRows overlapped(fields.size(), [&](const RowView::Cell* cells) {
        addRowDigest(digest, cells, fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            const RowView::Cell& cell = cells[i];
            // row is reused, and its numbers are all overwritten on each pass, so none carries
            // over from the row before.
            const Field& f = fields[i];
            if (f.real) row.*f.real = realOfCell(cell, s.fields[i], table.file());
            else if (f.integer) row.*f.integer = integerOfCell(cell, s.fields[i], table.file());
            else if (f.text >= 0) texts[static_cast<size_t>(f.text)] = cell.text;
        }
        // Counted before the check, so the message numbers rows from 1.
        ++read;
        // The check needs only the numbers and comes before the row is stored or shown, so neither
        // the list nor alsoVisit receives a refused row.
        if (auto senseless = senselessValue(row))
            throw StoreError(fmt::format("表文件 {} 第 {} 行：{}", facec.string(), read, *senseless));
        if constexpr (std::is_same_v<Rows, SurfaceRowList>) {
            rows.push_back(row, texts);
            // The packed list has taken the texts as views; the strings of row are filled only
            // when a visitor will see them.
            if (!alsoVisit) return;
        }
        for (size_t i = 0; i < surfaceTextColumns.size(); ++i) row.*surfaceTextColumns[i].second = texts[i];
        // A vector keeps whole rows, so this has to follow the filling of the strings above.
        if constexpr (!std::is_same_v<Rows, SurfaceRowList>) rows.push_back(row);
        if (alsoVisit) alsoVisit(row);
    });
    overlapped.addAll(table);
    return rows;
}

}  // namespace

SurfaceRowList readSurfaceRows(const std::filesystem::path& facec, ContentDigest& digest,
                               const std::function<void(const SurfaceRow&)>& alsoVisit) {
    return readRows<SurfaceRowList>(facec, digest, alsoVisit);
}

std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec) {
    // readRows digests in any case; this caller drops the result and passes an empty visitor.
    ContentDigest unused;
    return readRows<std::vector<SurfaceRow>>(facec, unused, {});
}

void replaceSurfaceRows(const std::filesystem::path& facec, const std::vector<SurfaceRow>& rows) {
    const Schema& s = schemas::AC_Face();
    std::vector<Row> stored;
    stored.reserve(rows.size());
    for (const auto& r : rows) {
        Row& row = stored.emplace_back(s);
        row.set("RoomNo", r.RoomNo).set("FaceNo", r.FaceNo);
        for (const auto& [column, member] : surfaceNumberColumns) row.set(column, r.*member);
        // An empty text leaves its column unset, whereas a number is written even when it is 0.
        for (const auto& [column, member] : surfaceTextColumns)
            if (!(r.*member).empty()) row.set(column, r.*member);
    }
    // Every row is built before the table is opened, so an exception while building leaves the
    // table as it was. An empty `rows` leaves the table without rows.
    Table(facec, s).replaceAll(stored);
}

}  // namespace qinglan
