#include "reports/input_listing.h"

#include <unordered_map>
#include <unordered_set>

#include "base/numbers.h"
#include "reports/report_run.h"
#include "reports/text_report_file.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace {

struct Fragment {
    const char* label;
    double SurfaceRow::*number = nullptr;  // formatted with `decimals`
    int decimals = 0;
    std::string SurfaceRow::*text = nullptr;  // written as stored
};

using F = Fragment;
constexpr auto W = &SurfaceRow::Width, H = &SurfaceRow::Height, K = &SurfaceRow::K, K1 = &SurfaceRow::K1,
               K2 = &SurfaceRow::K2, K3 = &SurfaceRow::K3, K4 = &SurfaceRow::K4;
constexpr auto D = &SurfaceRow::Direction, T1 = &SurfaceRow::Type1, T2 = &SurfaceRow::Type2,
               T3 = &SurfaceRow::Type3;

struct KindLine {
    const char* name;
    std::vector<Fragment> fragments;
};

// The line of each kind, FaceNo 0 to 10.
const std::vector<KindLine>& kindLines() {
    static const std::vector<KindLine> lines = {
        {"  房间参数",
         {F{"  长:", K, 2}, F{"  宽:", W, 2}, F{"  高:", H, 2}, F{"  面积:", K4, 2}, F{"  设计温度:", K1, 1},
          F{"  相对湿度:", K2, 1}, F{"  新风标准:", K3, 0}}},
        {"  外墙",
         {F{"  宽:", W, 2}, F{"  高:", H, 2}, F{"  面积:", K4, 2}, F{"  传热系数:", K, 2}, F{"  朝向:", {}, 0, D},
          F{"  外墙类型:", {}, 0, T1}}},
        {"  外窗",
         {F{"  宽:", W, 2}, F{"  高:", H, 2}, F{"  玻璃厚度:", K, 0}, F{"  朝向:", {}, 0, D},
          F{"  窗户个数:", K1, 0}, F{"  窗户类型:", {}, 0, T1}, F{"  内遮阳:", {}, 0, T2},
          F{"  外遮阳:", {}, 0, T3}}},
        {"  屋面",
         {F{"  宽:", W, 2}, F{"  长:", H, 2}, F{"  面积:", K4, 2}, F{"  传热系数:", K, 2},
          F{"  屋面类型:", {}, 0, T1}}},
        {"  内墙", {F{"  宽:", W, 2}, F{"  高:", H, 2}, F{"  传热系数:", K, 2}, F{"  邻室温度:", K1, 1}}},
        {"  天窗", {F{"  宽:", W, 2}, F{"  长:", H, 2}, F{"  玻璃厚度:", K, 0}, F{"  玻璃层数:", K1, 0}}},
        {"  人员",
         {F{"  人数:", W, 0}, F{"  上班时间:", H, 1}, F{"  下班时间:", K, 1}, F{"  劳动强度:", {}, 0, D},
          F{"  群集系数:", K1, 2}}},
        {"  灯光", {F{"  功率:", W, 1}, F{"  上班时间:", H, 1}, F{"  下班时间:", K, 1}, F{"  灯具类型:", {}, 0, D}}},
        {"  设备", {F{"  功率:", W, 1}, F{"  上班时间:", H, 1}, F{"  下班时间:", K, 1}, F{"  设备类型:", {}, 0, D}}},
        {"  其它", {F{"  冷负荷:", W, 1}, F{"  湿负荷:", H, 1}, F{"  开始时间:", K, 1}, F{"  停止时间:", K1, 1}}},
        {"  水槽", {F{"  宽:", W, 2}, F{"  长:", H, 2}, F{"  水表温度:", K, 1}}},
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
            if (row.FaceNo == 0 && named.insert(row.RoomNo).second) rooms.push_back(row.RoomNo);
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
