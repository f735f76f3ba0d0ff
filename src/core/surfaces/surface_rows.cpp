/*
 * Converts between the stored table and SurfaceRow in both directions. A full read checks each row
 * as soon as it is filled, and the first number out of range ends the read with an exception, so
 * the caller never gets part of a table. A write builds all its rows first and then hands them
 * over in a single replaceAll.
 */
#include "surfaces/surface_rows.h"

#include <fmt/format.h>

#include "store/store_error.h"
#include "store/table.h"
#include "surfaces/surface_limits.h"

namespace qinglan {

std::string kindName(int64_t faceNo) {
    static const char* names[] = {"房间", "外墙", "外窗", "屋面", "内墙", "天窗", "人员", "灯光", "设备", "其它", "水槽"};
    // The names are indexed by FaceNo, so their order must follow the constants in namespace face,
    // and the range test must grow with the list. Other numbers keep their value in the text: 12
    // gives "传热面12".
    return faceNo >= 0 && faceNo <= 10 ? names[faceNo] : "传热面" + std::to_string(faceNo);
}

// The column lists drive this copy, so a column added to them is read here at once;
// readSurfaceRows assigns its members one by one and needs a line of its own.
SurfaceRow surfaceRowOf(const Row& r) {
    SurfaceRow row;
    row.RoomNo = r.integer("RoomNo");
    row.FaceNo = r.integer("FaceNo");
    for (const auto& [column, member] : surfaceNumberColumns) row.*member = r.real(column);
    for (const auto& [column, member] : surfaceTextColumns) row.*member = r.text(column);
    return row;
}

std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec) {
    const Schema& s = schemas::AC_Face();
    // Positions are looked up by name once, so that the loop does not repeat the search for every
    // row.
    const size_t roomNo = s.at("RoomNo"), faceNo = s.at("FaceNo"), roomName = s.at("RoomName"),
                 width = s.at("Width"), height = s.at("Height"), k = s.at("K"), direction = s.at("Direction"),
                 k1 = s.at("K1"), k2 = s.at("K2"), k3 = s.at("K3"), k4 = s.at("K4"), type1 = s.at("Type1"),
                 type2 = s.at("Type2"), type3 = s.at("Type3"), type4 = s.at("Type4");
    std::vector<SurfaceRow> rows;
    Table(facec, s).forEachRowView([&](const RowView& r) {
        // Appended before the check, so that rows.size() in the error message is the number of
        // this row counted from 1.
        SurfaceRow& row = rows.emplace_back();
        row.RoomNo = r.integer(roomNo);
        row.FaceNo = r.integer(faceNo);
        row.RoomName = r.storedText(roomName);
        row.Width = r.real(width);
        row.Height = r.real(height);
        row.K = r.real(k);
        row.Direction = r.storedText(direction);
        row.K1 = r.real(k1);
        row.K2 = r.real(k2);
        row.K3 = r.real(k3);
        row.K4 = r.real(k4);
        row.Type1 = r.storedText(type1);
        row.Type2 = r.storedText(type2);
        row.Type3 = r.storedText(type3);
        row.Type4 = r.storedText(type4);
        if (auto senseless = senselessValue(row))
            throw StoreError(fmt::format("表文件 {} 第 {} 行：{}", facec.string(), rows.size(), *senseless));
    });
    return rows;
}

void replaceSurfaceRows(const std::filesystem::path& facec, const std::vector<SurfaceRow>& rows) {
    const Schema& s = schemas::AC_Face();
    std::vector<Row> stored;
    stored.reserve(rows.size());
    for (const auto& r : rows) {
        Row& row = stored.emplace_back(s);
        row.set("RoomNo", r.RoomNo).set("FaceNo", r.FaceNo);
        for (const auto& [column, member] : surfaceNumberColumns) row.set(column, r.*member);
        // An empty text is left unset in the new row, whereas numbers are set even when they are
        // 0.
        for (const auto& [column, member] : surfaceTextColumns)
            if (!(r.*member).empty()) row.set(column, r.*member);
    }
    Table(facec, s).replaceAll(stored);
}

}  // namespace qinglan
