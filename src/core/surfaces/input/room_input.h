// The room part of the input dialog: showing a room with its surface list,
// saving its room row, the room list. A surface list line carries the rowid
// of its row, so that an edit or a delete always reaches the row it shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "project/project_paths.h"
#include "store/table.h"

namespace qinglan {

// The boxes of the group "房间基本参数" and the room name, as texts.
struct RoomTexts {
    std::string name;
    std::string length, width, height;
    std::string temperature, humidity, freshAir;
    std::string area;
    bool areaMode = false;  // the area check box
    bool operator==(const RoomTexts&) const = default;
};

struct SurfaceLine {
    int64_t rowid = 0;
    int64_t faceNo = 0;
    std::string text;
};

struct ShownRoom {
    std::string number;  // the canonical text of the room number
    RoomTexts boxes;
    std::vector<SurfaceLine> lines;
};

// The text of a surface row in the surface list: the direction in front of
// "外墙" and "外窗", the kind's name for the others.
std::string surfaceLineText(const Row& row);

// Show room: the typed number must be a whole number; the room's boxes start
// from `current`, take the default design conditions, the floor's height and
// then the room row, and its surface rows are listed in table order.
std::optional<ShownRoom> showRoom(const ProjectPaths& project, const std::string& typedNumber, RoomTexts current,
                                  Reporter& report);

// Leaving the room-number box shows the room only when the typed number
// differs from the room shown, so that an open panel's edit is not ended by it.
bool leavingShowsRoom(const std::string& typedNumber, const std::string& shownNumber);

// "增加(&A)": the typed number + 1, as text.
std::optional<std::string> nextRoomNumber(const std::string& typedNumber, Reporter& report);

// After a panel's save the room is shown again when an external wall or window
// was rewritten, so that its line shows the new direction.
bool saveShowsRoomAgain(int64_t faceNo, bool edited);

// The list rebuilt after a delete: the room row refreshes the boxes except the area and its check box.
ShownRoom listRoomAgain(const std::filesystem::path& facec, int64_t roomNo, RoomTexts current);

// Save room: checks in order, then rewrites the room's room rows or appends
// one. The room number saved, none when a check stopped it.
std::optional<int64_t> saveRoom(const std::filesystem::path& facec, const std::string& typedNumber, const RoomTexts& typed,
                Reporter& report);

// "取消" of the room group: the dimensions and design conditions emptied, not the name or the area.
void clearRoomInputs(RoomTexts& boxes);

// Every room number of the table, once each, ascending as numbers.
std::vector<int64_t> roomNumbers(const std::filesystem::path& facec);

// A line of the input dialog's room list. Surfaces may be saved before their
// room's own row; such a room is listed too, marked, since the runs skip it.
struct RoomListEntry {
    int64_t number = 0;
    std::string name;
    bool hasRoomRow = false;
};
inline constexpr const char* noRoomRowMark = "（无房间数据）";
inline constexpr const char* noRoomRowWarning = "该房间尚未保存房间数据，计算时其传热面不计入。";

// Every room of the table ascending by number, named by its room row.
std::vector<RoomListEntry> roomList(const std::filesystem::path& facec);
// "1001 办公室"; "1005（无房间数据）" for a room without a room row.
std::string roomListText(const RoomListEntry& room);
// After a panel's save: the first save for a room without a room row warns,
// later ones for the same room do not; `warned` holds the rooms told so far.
void warnWithoutRoomRow(const std::filesystem::path& facec, int64_t roomNo, std::set<int64_t>& warned,
                        Reporter& report);

// The room names offered for the project's building type.
std::vector<std::string> roomNameChoices(const std::filesystem::path& sys, const std::filesystem::path& roomNameFile);

// Delete entry: the row of a list line, without asking. The room number of
// the row deleted, none when no row had that rowid.
std::optional<int64_t> deleteSurface(const std::filesystem::path& facec, int64_t rowid);

}  // namespace qinglan
