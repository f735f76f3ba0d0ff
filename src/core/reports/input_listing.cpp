/*
 * Lists the stored input of the chosen rooms as text, a heading per room and one line per row
 * beneath it. A table indexed by FaceNo describes each kind's line as labelled fragments, and one
 * generic function prints any row from it. The rows are read once and grouped by room in
 * ListedRooms, which also yields the room list that runReport selects from. Supporting another
 * kind therefore means extending the table, not the printing code.
 */
#include "reports/input_listing.h"

#include <unordered_map>
#include <unordered_set>

#include "base/numbers.h"
#include "reports/report_run.h"
#include "reports/text_report_file.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

// One labelled value of a line. Exactly one of `number` and `text` is set, and a null `text` is
// what tells the printing code to format a number.
struct Fragment {
    const char* label;
    double SurfaceRow::*number = nullptr;  // formatted with `decimals`
    int decimals = 0;
    std::string SurfaceRow::*text = nullptr;  // written as stored
};

// A field of a kind's view, where its row holds it.
template <class Input>
Fragment number(const char* label, double Input::*field, int decimals) {
    // rowMemberOf turns the member of a kind's view into the SurfaceRow member that holds it, so
    // the fragments of all kinds share one type and can be read from the raw row.
    return {label, rowMemberOf(field), decimals, nullptr};
}
// The counterpart for stored text; its 0 decimals are never used.
template <class Input>
Fragment text(const char* label, std::string Input::*field) {
    return {label, nullptr, 0, rowMemberOf(field)};
}

struct KindLine {
    const char* name;
    std::vector<Fragment> fragments;
};

// The line of each kind, FaceNo 0 to 10.
const std::vector<KindLine>& kindLines() {
    // Built once, on the first call. The position in this list is the FaceNo, so an entry moved or
    // inserted in the middle would print rows under another kind's name and labels. New kinds
    // belong at the end.
    static const std::vector<KindLine> lines = {
        {"  房间参数",
         {number("  长:", &RoomInput::length, 2), number("  宽:", &RoomInput::width, 2),
          number("  高:", &RoomInput::height, 2), number("  面积:", &RoomInput::areaOverride, 2),
          number("  设计温度:", &RoomInput::temperature, 1),
          number("  相对湿度:", &RoomInput::humidity, 1), number("  新风标准:", &RoomInput::freshAirRate, 0)}},
        {"  外墙",
         {number("  宽:", &WallInput::width, 2), number("  高:", &WallInput::height, 2),
          number("  面积:", &WallInput::areaOverride, 2), number("  传热系数:", &WallInput::u, 2),
          text("  朝向:", &WallInput::direction), text("  外墙类型:", &WallInput::type)}},
        {"  外窗",
         {number("  宽:", &WindowInput::width, 2), number("  高:", &WindowInput::height, 2),
          number("  玻璃厚度:", &WindowInput::glassMm, 0), text("  朝向:", &WindowInput::direction),
          number("  窗户个数:", &WindowInput::count, 0), text("  窗户类型:", &WindowInput::type),
          text("  内遮阳:", &WindowInput::innerShade), text("  外遮阳:", &WindowInput::outerShade)}},
        {"  屋面",
         {number("  宽:", &RoofInput::width, 2), number("  长:", &RoofInput::length, 2),
          number("  面积:", &RoofInput::areaOverride, 2), number("  传热系数:", &RoofInput::u, 2),
          text("  屋面类型:", &RoofInput::type)}},
        {"  内墙",
         {number("  宽:", &InternalWallInput::width, 2), number("  高:", &InternalWallInput::height, 2),
          number("  传热系数:", &InternalWallInput::u, 2),
          number("  邻室温度:", &InternalWallInput::neighbourTemperature, 1)}},
        {"  天窗",
         {number("  宽:", &SkylightInput::width, 2), number("  长:", &SkylightInput::length, 2),
          number("  玻璃厚度:", &SkylightInput::glassMm, 0), number("  玻璃层数:", &SkylightInput::panes, 0)}},
        {"  人员",
         {number("  人数:", &PeopleInput::count, 0), number("  上班时间:", &PeopleInput::start, 1),
          number("  下班时间:", &PeopleInput::end, 1), text("  劳动强度:", &PeopleInput::labour),
          number("  群集系数:", &PeopleInput::clustering, 2)}},
        {"  灯光",
         {number("  功率:", &LightingInput::power, 1), number("  上班时间:", &LightingInput::on, 1),
          number("  下班时间:", &LightingInput::off, 1), text("  灯具类型:", &LightingInput::lamp)}},
        {"  设备",
         {number("  功率:", &EquipmentInput::power, 1), number("  上班时间:", &EquipmentInput::start, 1),
          number("  下班时间:", &EquipmentInput::stop, 1), text("  设备类型:", &EquipmentInput::type)}},
        {"  其它",
         {number("  冷负荷:", &OtherLoadInput::coolingLoad, 1), number("  湿负荷:", &OtherLoadInput::moisture, 1),
          number("  开始时间:", &OtherLoadInput::start, 1), number("  停止时间:", &OtherLoadInput::stop, 1)}},
        {"  水槽",
         {number("  宽:", &WaterInput::width, 2), number("  长:", &WaterInput::length, 2),
          number("  水表温度:", &WaterInput::temperature, 1)}},
    };
    return lines;
}

std::string rowLine(const SurfaceRow& row) {
    const auto& kind = kindLines()[static_cast<size_t>(row.FaceNo)];
    std::string line = kind.name;
    for (const auto& f : kind.fragments) {
        line += f.label;
        line += f.text ? row.*f.text : formatFixed(row.*f.number, f.decimals);
    }
    return line;
}

// Room rows name the rooms (each once); every row of a room is listed under it.
struct ListedRooms {
    std::vector<SurfaceRow> rows;
    std::vector<int64_t> rooms;
    // The pointers refer to elements of `rows`, so that vector must not grow or be reordered once
    // the constructor has run.
    std::unordered_map<int64_t, std::vector<const SurfaceRow*>> rowsOf;

    // The loop runs over the member `rows`, because `all` has already been moved from and the
    // pointers must refer to the stored rows.
    explicit ListedRooms(std::vector<SurfaceRow> all) : rows(std::move(all)) {
        std::unordered_set<int64_t> named;
        for (const auto& row : rows) {
            // Every row is filed, also one that comes before its room row. A number without a room
            // row never enters `rooms` and so is not listed. Room rows 101, 102, 101 give the
            // rooms 101 and 102, with both rows of 101 printed under the first.
            rowsOf[row.RoomNo].push_back(&row);
            if (row.FaceNo == RoomInput::faceNo && named.insert(row.RoomNo).second) rooms.push_back(row.RoomNo);
        }
    }
    // Moving a vector keeps its elements where they are, so the pointers in `rowsOf` stay valid.
    // Declaring the move also removes the copy, whose pointers would still refer to the source
    // object's rows.
    ListedRooms(ListedRooms&&) = default;
};

// The upper bound follows the table's size, so a kind added there is listed without a change here.
bool listedKind(int64_t faceNo) { return faceNo >= 0 && faceNo < static_cast<int64_t>(kindLines().size()); }

}  // namespace

Written writeInputListing(const ProjectContext& project, const ReportRequest& request, Reporter& report) {
    ReportSteps<ListedRooms, int64_t> steps;
    // The result always holds a value; a table without room rows gives an empty room list, not a
    // failed read.
    steps.read = [&] { return std::optional(ListedRooms(readSurfaceRows(project.paths.facec))); };
    steps.rooms = [](const ListedRooms& listed) -> const std::vector<int64_t>& { return listed.rooms; };
    steps.roomNo = [](int64_t roomNo) { return roomNo; };
    steps.write = [&](const ListedRooms& listed, const std::vector<const int64_t*>& chosen) {
        TextReportFile file(request.file);
        file.line(std::string(32, ' ') + "传热面原始输入数据");
        file.line(std::string(32, ' ') + "==================");
        file.line(" ");
        for (const int64_t* room : chosen) {
            file.line(" ");
            file.line("  房间编号： " + std::to_string(*room));
            file.line("  ----------------");
            // at() finds an entry for every chosen room, because a number gets into `rooms` only
            // after its row was filed in `rowsOf`. Rows of a kind outside the table are passed
            // over.
            for (const SurfaceRow* row : listed.rowsOf.at(*room))
                if (listedKind(row->FaceNo)) file.line(rowLine(*row));
        }
        // The commit comes last, after every line is written, so an exception on the way leaves
        // the previous listing in place.
        file.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
