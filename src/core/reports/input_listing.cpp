#include "reports/input_listing.h"

#include <unordered_map>
#include <unordered_set>

#include "base/numbers.h"
#include "reports/report_run.h"
#include "reports/text_report_file.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

struct Fragment {
    const char* label;
    double SurfaceRow::*number = nullptr;  // formatted with `decimals`
    int decimals = 0;
    std::string SurfaceRow::*text = nullptr;  // written as stored
};

// A field of a kind's view, where its row holds it.
template <class Input>
Fragment number(const char* label, double Input::*field, int decimals) {
    return {label, rowMemberOf(field), decimals, nullptr};
}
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
    using Room = RoomInput;
    using Wall = WallInput;
    using Window = WindowInput;
    using Roof = RoofInput;
    using Inner = InternalWallInput;
    using Skylight = SkylightInput;
    using People = PeopleInput;
    using Lighting = LightingInput;
    using Equipment = EquipmentInput;
    using Other = OtherLoadInput;
    using Water = WaterInput;
    static const std::vector<KindLine> lines = {
        {"  房间参数",
         {number("  长:", &Room::length, 2), number("  宽:", &Room::width, 2), number("  高:", &Room::height, 2),
          number("  面积:", &Room::areaOverride, 2), number("  设计温度:", &Room::temperature, 1),
          number("  相对湿度:", &Room::humidity, 1), number("  新风标准:", &Room::freshAirRate, 0)}},
        {"  外墙",
         {number("  宽:", &Wall::width, 2), number("  高:", &Wall::height, 2), number("  面积:", &Wall::areaOverride, 2),
          number("  传热系数:", &Wall::u, 2), text("  朝向:", &Wall::direction), text("  外墙类型:", &Wall::type)}},
        {"  外窗",
         {number("  宽:", &Window::width, 2), number("  高:", &Window::height, 2),
          number("  玻璃厚度:", &Window::glassMm, 0), text("  朝向:", &Window::direction),
          number("  窗户个数:", &Window::count, 0), text("  窗户类型:", &Window::type),
          text("  内遮阳:", &Window::innerShade), text("  外遮阳:", &Window::outerShade)}},
        {"  屋面",
         {number("  宽:", &Roof::width, 2), number("  长:", &Roof::length, 2), number("  面积:", &Roof::areaOverride, 2),
          number("  传热系数:", &Roof::u, 2), text("  屋面类型:", &Roof::type)}},
        {"  内墙",
         {number("  宽:", &Inner::width, 2), number("  高:", &Inner::height, 2), number("  传热系数:", &Inner::u, 2),
          number("  邻室温度:", &Inner::neighbourTemperature, 1)}},
        {"  天窗",
         {number("  宽:", &Skylight::width, 2), number("  长:", &Skylight::length, 2),
          number("  玻璃厚度:", &Skylight::glassMm, 0), number("  玻璃层数:", &Skylight::panes, 0)}},
        {"  人员",
         {number("  人数:", &People::count, 0), number("  上班时间:", &People::start, 1),
          number("  下班时间:", &People::end, 1), text("  劳动强度:", &People::labour),
          number("  群集系数:", &People::clustering, 2)}},
        {"  灯光",
         {number("  功率:", &Lighting::power, 1), number("  上班时间:", &Lighting::on, 1),
          number("  下班时间:", &Lighting::off, 1), text("  灯具类型:", &Lighting::lamp)}},
        {"  设备",
         {number("  功率:", &Equipment::power, 1), number("  上班时间:", &Equipment::start, 1),
          number("  下班时间:", &Equipment::stop, 1), text("  设备类型:", &Equipment::type)}},
        {"  其它",
         {number("  冷负荷:", &Other::coolingLoad, 1), number("  湿负荷:", &Other::moisture, 1),
          number("  开始时间:", &Other::start, 1), number("  停止时间:", &Other::stop, 1)}},
        {"  水槽",
         {number("  宽:", &Water::width, 2), number("  长:", &Water::length, 2),
          number("  水表温度:", &Water::temperature, 1)}},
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
    std::unordered_map<int64_t, std::vector<const SurfaceRow*>> rowsOf;

    explicit ListedRooms(std::vector<SurfaceRow> all) : rows(std::move(all)) {
        std::unordered_set<int64_t> named;
        for (const auto& row : rows) {
            rowsOf[row.RoomNo].push_back(&row);
            if (row.FaceNo == RoomInput::faceNo && named.insert(row.RoomNo).second) rooms.push_back(row.RoomNo);
        }
    }
    ListedRooms(ListedRooms&&) = default;
};

bool listedKind(int64_t faceNo) { return faceNo >= 0 && faceNo < static_cast<int64_t>(kindLines().size()); }

}  // namespace

Result writeInputListing(const ProjectContext& project, const ReportRequest& request, Reporter& report) {
    ReportSteps<ListedRooms, int64_t> steps;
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
            for (const SurfaceRow* row : listed.rowsOf.at(*room))
                if (listedKind(row->FaceNo)) file.line(rowLine(*row));
        }
        file.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
