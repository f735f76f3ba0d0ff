// The project the benchmarks run on: 20 surface-table rows to a room (the
// room row and 19 surfaces of every kind), 100 rooms to a floor (more on each
// of the 100 floors a project may have when the rooms need it: 500 at
// 1 000 000 rows), every box of the runs ticked, so that every formula runs.
#pragma once

#include <algorithm>
#include <filesystem>
#include <random>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/data_dir.h"
#include "store/table.h"
#include "surfaces/directions.h"
#include "surfaces/surface_kinds.h"

namespace bench {

using namespace qinglan;
namespace fs = std::filesystem;

// Must equal the number of rows roomRows returns (1 room row, 2 walls, 3 windows, 1 roof, 2
// internal walls, 1 skylight, 2 people, 3 lighting, 2 equipment, 2 other loads, 1 water), since
// row counts are divided by it to get rooms.
constexpr int rowsPerRoom = 20;
constexpr int maxFloors = 100;

// Rounds up so that the floors stay within maxFloors; 5 000 rooms give max(100, 50) = 100 to a
// floor. roomNumber leaves three digits for the place on the floor, so above 1 000 rooms to a
// floor two rooms would share a number.
inline int roomsPerFloor(int rooms) { return std::max(100, (rooms + maxFloors - 1) / maxFloors); }

// The room number of the n-th room of a project of `rooms` rooms.
inline int64_t roomNumber(int n, int rooms) { return (1 + n / roomsPerFloor(rooms)) * 1000 + n % roomsPerFloor(rooms); }

// The variant must not be negative, as it indexes directions. Direction repeats every 8 variants,
// temperature every 4, glass every 3 and wall type every 2, so variants 24 apart give the same
// surfaces. The room row comes first, which fixture() in commands_bench.cpp counts on.
std::vector<Row> roomRows(int64_t roomNo, int variant) {
    const std::string dir(directions[variant % 8].name), opposite(directions[(variant + 4) % 8].name);
    std::vector<Row> rows;
    auto add = [&](const auto& input) { rows.push_back(tableRowOf(roomNo, input)); };

    RoomInput room;
    room.name = "办公室", room.width = 4, room.height = 3.3, room.length = 6, room.temperature = 22.0 + variant % 4;
    room.humidity = 50, room.freshAirRate = 30;
    add(room);
    for (const auto& d : {dir, opposite}) {
        WallInput wall;
        wall.width = 4, wall.height = 3.3, wall.u = 1.2, wall.direction = d, wall.type = variant % 2 ? "Ⅱ" : "Ⅲ";
        add(wall);
    }
    // The first element spells out std::pair to fix the list's type; the two in bare braces
    // convert to it.
    for (const auto& [d, shade] : {std::pair{dir, "无外遮阳"}, {dir, "有外遮阳"}, {opposite, "无外遮阳"}}) {
        WindowInput window;
        window.width = 1.5, window.height = 1.5, window.glassMm = variant % 3 ? 5 : 6, window.direction = d;
        window.count = 1, window.winterU = 2.8, window.jointLength = 6;
        window.type = "双层塑钢窗", window.innerShade = "浅蓝布帘", window.outerShade = shade;
        add(window);
    }
    RoofInput roof;
    roof.width = 4, roof.length = 6, roof.u = 0.8, roof.type = "Ⅳ";
    add(roof);
    // One neighbour is colder and one warmer than the room's 22 to 25 degrees, so heat crosses one
    // wall outward and the other inward.
    for (double neighbour : {10.0, 30.0}) {
        InternalWallInput wall;
        wall.width = 6, wall.height = 3.3, wall.u = 1.8, wall.neighbourTemperature = neighbour;
        add(wall);
    }
    SkylightInput skylight;
    skylight.width = 1, skylight.length = 1, skylight.glassMm = 6, skylight.panes = 2;
    add(skylight);
    for (const char* labour : {"静坐", "极轻劳动"}) {
        PeopleInput people;
        people.count = 4, people.start = 8, people.end = 18, people.labour = labour, people.clustering = 0.9;
        add(people);
    }
    for (const char* lamp : {"暗装荧光灯", "明装荧光灯", "白炽灯"}) {
        LightingInput lighting;
        lighting.power = 200, lighting.on = 8, lighting.off = 18, lighting.lamp = lamp;
        add(lighting);
    }
    for (const char* type : {"电热设备", "工艺设备"}) {
        EquipmentInput equipment;
        equipment.power = 500, equipment.start = 8, equipment.stop = 18, equipment.type = type;
        add(equipment);
    }
    for (int i = 0; i < 2; ++i) {
        OtherLoadInput other;
        other.coolingLoad = 100, other.moisture = 0.001, other.start = 9, other.stop = 17;
        add(other);
    }
    WaterInput water;
    water.width = 0.5, water.length = 0.5, water.temperature = 28;
    add(water);
    return rows;
}

// Owns its temporary folder for as long as it lives: whatever uses dir or context must be done
// before it is destroyed.
struct BenchProject {
    fs::path dir;
    ProjectContext context;

    // Rows beyond a multiple of 20 are dropped: 1 010 gives 50 rooms, hence 1 000 rows.
    explicit BenchProject(int rows) {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("qinglan-bench-" + std::to_string(rd()));
        context.dataDir = dir / "QTDB";
        installDataDirectory(shippedDataDirectory(), context.dataDir);
        RecordingReporter report;
        newProject(context, dir / "bench.QTZ", report, true);

        const int rooms = rows / rowsPerRoom;
        const int floors = (rooms + roomsPerFloor(rooms) - 1) / roomsPerFloor(rooms);
        // Read, changed and written back, so that fields not set here keep what the file held.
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
        // Floors count from 1, as in roomNumber, so each floor that has rooms gets its height.
        for (int f = 1; f <= floors; ++f) heights.push_back(layers.newRow().set("Layer", int64_t(f)).set("Height", 3.3));
        layers.replaceAll(heights);

        std::vector<Row> table;
        for (int room = 0; room < rooms; ++room) {
            for (auto& r : roomRows(roomNumber(room, rooms), room)) table.push_back(std::move(r));
        }
        Table(context.paths.facec, schemas::AC_Face()).replaceAll(table);
    }
    ~BenchProject() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

}  // namespace bench
