// The project the benchmarks run on: 20 surface-table rows to a room (the
// room row and 19 surfaces of every kind), 100 rooms to a floor, every box
// of the runs ticked, so that every formula runs.
#pragma once

#include <filesystem>
#include <random>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/data_dir.h"
#include "store/table.h"
#include "surfaces/directions.h"

namespace bench {

using namespace qinglan;
namespace fs = std::filesystem;

constexpr int rowsPerRoom = 20;
constexpr int roomsPerFloor = 100;

std::vector<Row> roomRows(int64_t roomNo, int variant) {
    const Schema& s = schemas::AC_Face();
    const std::string dir(directions[variant % 8].name), opposite(directions[(variant + 4) % 8].name);
    auto row = [&](int64_t face) { return Row(s).set("RoomNo", roomNo).set("FaceNo", face); };
    auto text = [](const char* t) { return std::string(t); };
    std::vector<Row> rows;
    rows.push_back(row(0).set("RoomName", text("办公室")).set("Width", 4.0).set("Height", 3.3).set("K", 6.0)
                       .set("K1", 22.0 + variant % 4).set("K2", 50.0).set("K3", 30.0).set("K4", 0.0));
    for (const auto& d : {dir, opposite})
        rows.push_back(row(1).set("Width", 4.0).set("Height", 3.3).set("K", 1.2).set("Direction", d)
                           .set("Type1", text(variant % 2 ? "Ⅱ" : "Ⅲ")).set("K4", 0.0));
    for (const auto& [d, shade] : {std::pair{dir, "无外遮阳"}, {dir, "有外遮阳"}, {opposite, "无外遮阳"}})
        rows.push_back(row(2).set("Width", 1.5).set("Height", 1.5).set("K", variant % 3 ? 5.0 : 6.0).set("K1", 1.0)
                           .set("K2", 2.8).set("K3", 6.0).set("Direction", d).set("Type1", text("双层塑钢窗"))
                           .set("Type2", text("浅蓝布帘")).set("Type3", text(shade)));
    rows.push_back(row(3).set("Width", 4.0).set("Height", 6.0).set("K", 0.8).set("Type1", text("Ⅳ")).set("K4", 0.0));
    for (double neighbour : {10.0, 30.0})
        rows.push_back(row(4).set("Width", 6.0).set("Height", 3.3).set("K", 1.8).set("K1", neighbour));
    rows.push_back(row(5).set("Width", 1.0).set("Height", 1.0).set("K", 6.0).set("K1", 2.0));
    for (const char* labour : {"静坐", "极轻劳动"})
        rows.push_back(row(6).set("Width", 4.0).set("Height", 8.0).set("K", 18.0).set("K1", 0.9)
                           .set("Direction", text(labour)));
    for (const char* lamp : {"暗装荧光灯", "明装荧光灯", "白炽灯"})
        rows.push_back(row(7).set("Width", 200.0).set("Height", 8.0).set("K", 18.0).set("Direction", text(lamp)));
    for (const char* type : {"电热设备", "工艺设备"})
        rows.push_back(row(8).set("Width", 500.0).set("Height", 8.0).set("K", 18.0).set("Direction", text(type)));
    for (int i = 0; i < 2; ++i)
        rows.push_back(row(9).set("Width", 100.0).set("Height", 0.001).set("K", 9.0).set("K1", 17.0));
    rows.push_back(row(10).set("Width", 0.5).set("Height", 0.5).set("K", 28.0));
    return rows;
}

struct BenchProject {
    fs::path dir;
    ProjectContext context;

    explicit BenchProject(int rows) {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("qinglan-bench-" + std::to_string(rd()));
        context.dataDir = dir / "QTDB";
        installDataDirectory(shippedDataDirectory(), context.dataDir);
        RecordingReporter report;
        newProject(context, dir / "bench.QTZ", report, true);

        const int rooms = rows / rowsPerRoom;
        const int floors = (rooms + roomsPerFloor - 1) / roomsPerFloor;
        SystemRecord sys = SystemRecord::read(context.paths.sys);
        sys.City = "北京";
        sys.BuildingName = "基准楼";
        sys.TotalArea = 1000;
        sys.FloorHeight = 3.3;
        sys.FloorCount = floors;
        sys.SafetyFactor = 1.1;
        sys.ShadeL = 0.6;
        sys.ShadeF = 0.1;
        sys.write(context.paths.sys);

        Table layers(context.paths.la, schemas::Building_Layer());
        std::vector<Row> heights;
        for (int f = 1; f <= floors; ++f) heights.push_back(layers.newRow().set("Layer", int64_t(f)).set("Height", 3.3));
        layers.replaceAll(heights);

        std::vector<Row> table;
        for (int room = 0; room < rooms; ++room) {
            const int64_t roomNo = (1 + room / roomsPerFloor) * 1000 + room % roomsPerFloor;
            for (auto& r : roomRows(roomNo, room)) table.push_back(std::move(r));
        }
        Table(context.paths.facec, schemas::AC_Face()).replaceAll(table);
    }
    ~BenchProject() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

}  // namespace bench
