/*
 * Lists, adds and deletes pairs of building type and room name. The functions share one rule of
 * the table: rows of a type stand next to each other. buildingTypes relies on it to list a type
 * once, and saveRoomName keeps it by choosing where a new row goes.
 */
#include "refdb/room_names/room_names.h"

#include <algorithm>

#include "base/control_characters.h"
#include "store/table.h"

namespace qinglan {

namespace {

const char* const noBuildingType = "请输入建筑类型！";

bool isPair(const Row& row, const std::string& building, const std::string& name) {
    return row.text("Building") == building && row.text("RoomName") == name;
}

}  // namespace

std::vector<std::string> buildingTypes(const std::filesystem::path& roomNameFile) {
    std::vector<std::string> types;
    for (const auto& row : Table(roomNameFile, schemas::RoomName()).rows()) {
        std::string building = row.text("Building");
        // Only the previous type is compared, so rows typed A, A, B give A, B, while A, B, A would
        // give A twice.
        if (types.empty() || types.back() != building) types.push_back(building);
    }
    return types;
}

std::vector<std::string> roomNamesOf(const std::filesystem::path& roomNameFile, const std::string& building) {
    std::vector<std::string> names;
    for (const auto& row : Table(roomNameFile, schemas::RoomName()).rows())
        if (row.text("Building") == building) names.push_back(row.text("RoomName"));
    return names;
}

Result checkRoomNameChoice(const std::string& building, const std::string& selectedName, Reporter& report) {
    if (building.empty()) return report.error(noBuildingType);
    if (selectedName.empty()) return report.error("请选择房间名称！");
    return Result::done();
}

Result saveRoomName(const std::filesystem::path& roomNameFile, const std::string& building, const std::string& name,
                    Reporter& report) {
    if (building.empty()) return report.error(noBuildingType);
    if (name.empty()) return report.error("请输入房间名称！");
    if (holdsControlCharacter(name)) return report.error(controlCharacterMessage("房间名称"));

    Table table(roomNameFile, schemas::RoomName());
    std::vector<Row> rows = table.rows();
    // The pair is already there, so the call succeeds without writing or reporting anything.
    if (std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return isPair(r, building, name); }))
        return Result::done();

    Row added = table.newRow();
    added.set("Building", building).set("RoomName", name);
    // The search runs backwards, and base() of the match is the position just behind it in forward
    // order. With rows typed A, A, B, a new A matches index 1 and goes in at index 2, giving A, A,
    // A, B.
    auto lastOfType = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& r) { return r.text("Building") == building; });
    if (lastOfType == rows.rend()) {
        table.append(added);
        return Result::done();
    }
    rows.insert(lastOfType.base(), std::move(added));
    // The new row may belong in the middle, so the whole table is written in the new order;
    // appending it would start a second run of its type.
    table.replaceAll(rows);
    return Result::done();
}

Result deleteRoomName(const std::filesystem::path& roomNameFile, const std::string& building,
                      const std::string& selectedName, Reporter& report) {
    if (!checkRoomNameChoice(building, selectedName, report)) return Result::stopped();
    if (!report.question("确实要删除该房间名称吗？")) return Result::stopped();

    Table table(roomNameFile, schemas::RoomName());
    for (const auto& row : table.rows()) {
        if (!isPair(row, building, selectedName)) continue;
        table.remove(row.rowid);
        // Only the first matching row goes; a pair that is not found removes nothing and still
        // ends as done.
        break;
    }
    return Result::done();
}

}  // namespace qinglan
