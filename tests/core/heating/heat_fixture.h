// A small project in a temporary data directory for the heat runs: 北京 in
// the climate and n_wind tables, three floors of 3 m, the room and surface
// rows each test adds.
#pragma once

#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "heating/heat_run.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/table.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

// The check boxes of a run.
inline HeatRunOptions withGround(const std::string& coefficient) {
    // The coefficient is passed on as text, as in "0.45", and the run has to interpret it.
    HeatRunOptions o;
    o.ground = true;
    o.groundCoefficient = coefficient;
    return o;
}
inline HeatRunOptions withInternalGains() {
    HeatRunOptions o;
    o.internalGains = true;
    return o;
}
inline HeatRunOptions withInfiltration(bool ticked) {
    HeatRunOptions o;
    o.infiltration = ticked;
    return o;
}

// A complete project on disk that can be used without a test fixture, so one test can hold
// several. The helpers are const because they change the project's tables, not these members; what
// they write is picked up by the next run.
struct HeatProject {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    // Neither heat() nor acHeat() clears this, so messages of successive runs add up unless the
    // test empties the entries.
    RecordingReporter report;

    HeatProject() {
        context.dataDir = data.path();
        // Messages from creating the project go to a reporter of their own, so that report starts
        // empty.
        RecordingReporter quiet;
        // The ASSERT macros cannot be used in a constructor, so a failed creation throws.
        if (!newProject(context, work / "office.QTZ", quiet)) throw std::runtime_error("no project");
        editSystem([](SystemRecord& s) {
            s.City = "北京";
            s.BuildingName = "办公楼";
            s.TotalArea = 1200;
            s.FloorHeight = 3;
            s.FloorCount = 3;
            // A factor of 1 lets tests expect unscaled loads.
            s.SafetyFactor = 1;
        });
        floors({3, 3, 3});
        // Tdn is the outdoor temperature for space heating and Tdk the one for the AC heat load.
        // They differ so that a mix-up shows in the figures. Pd is in hPa.
        climate("北京", {{"Tdn", -10.0}, {"Tdk", -12.0}, {"Vdm", 3.0}, {"Pd", 1020.0}, {"Tdm", 45.0}});
        orientationFactors("北京", {1.0, 0.6, 0.4, 0.3, 0.15, 0.3, 0.4, 0.6});
        // Without orientation corrections and additions unless a test sets them.
        for (const char* f : {"Dir_N", "Dir_E", "Dir_SE", "Dir_S", "X_Wall_D", "X_Win_Wall"}) addDate(f, 0.0);
    }

    const ProjectPaths& paths() const { return context.paths; }

    template <class F>
    void editSystem(F change) const {
        // Rewrites the whole record, so fields that change leaves alone keep their values.
        auto s = SystemRecord::read(paths().sys);
        change(s);
        s.write(paths().sys);
    }

    // Replaces all layers and numbers them from 1. FloorCount in the system record is separate: a
    // test with another number of floors has to change both.
    void floors(const std::vector<double>& heights) const {
        Table t(paths().la, schemas::Building_Layer());
        std::vector<Row> rows;
        for (size_t i = 0; i < heights.size(); ++i)
            rows.push_back(t.newRow().set("Layer", int64_t(i + 1)).set("Height", heights[i]));
        t.replaceAll(rows);
    }

    // Appends a row and sets only the fields given, which lets a test leave one out. To replace a
    // city's values, call clearClimate first.
    void climate(const std::string& city, std::initializer_list<std::pair<const char*, Value>> values) const {
        Table t(context.data(files::climate), schemas::wea());
        Row r = t.newRow();
        r.set("Province", std::string("北京")).set("City", city);
        for (const auto& [f, v] : values) r.set(f, v);
        t.append(r);
    }
    void clearClimate() const { Table(context.data(files::climate), schemas::wea()).clear(); }

    // N, NE, E, SE, S, SW, W, NW
    void orientationFactors(const std::string& city, std::array<double, 8> n) const {
        Table t(context.data(files::infiltration), schemas::n_wind());
        Row r = t.newRow();
        r.set("City", city);
        // The names must stay in the order of the array: n[4] is S, 0.15 in the default row.
        const char* fields[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        for (size_t i = 0; i < 8; ++i) r.set(fields[i], n[i]);
        t.append(r);
    }
    void clearOrientationFactors() const { Table(context.data(files::infiltration), schemas::n_wind()).clear(); }

    // Changes one field of the table's first row, which has to exist already; the other fields
    // stay as they were.
    void addDate(const char* field, Value value) const {
        Table t(paths().add, schemas::AddDate());
        auto row = t.rows().front();
        row.set(field, value);
        t.update(row);
    }

    // FaceNo tells what a row describes: 0 the room, 1 a wall, 2 a window, 3 a roof, 4 an internal
    // wall, 6 people, 7 lighting, 8 equipment. The kinds share the columns, so the meaning of K1
    // or Direction depends on it.
    Row face(int64_t roomNo, int64_t kind) const {
        Row r(schemas::AC_Face());
        r.set("RoomNo", roomNo).set("FaceNo", kind);
        return r;
    }
    // Does not look for duplicates: two calls give two rows, as tests with two lamps or two groups
    // of people need.
    void add(const Row& r) const { Table(paths().facec, schemas::AC_Face()).append(r); }

    // A room of width × length, t_n, relative humidity and fresh-air standard.
    void room(int64_t no, const std::string& name, double width, double length, double height, double t_n = 18,
              double rh = 40, double fresh = 30) const {
        add(face(no, 0).set("RoomName", name).set("Width", width).set("K", length).set("Height", height)
                .set("K1", t_n).set("K2", rh).set("K3", fresh).set("K4", 0.0));
    }
    void wall(int64_t no, const std::string& dir, double w, double h, double k, double area = 0) const {
        // K4 is the gross area that overrides w × h; 0 leaves the area to the two dimensions.
        add(face(no, 1).set("Direction", dir).set("Width", w).set("Height", h).set("K", k).set("K4", area)
                .set("Type1", std::string("Ⅲ")));
    }
    void window(int64_t no, const std::string& dir, double w, double h, double count, double k = 3,
                double joint = 0, const std::string& type = "单层钢窗") const {
        // K1 is the number of windows and K3 the joint length. The parameter k goes to K2, while K
        // stays at 6.0.
        add(face(no, 2).set("Direction", dir).set("Width", w).set("Height", h).set("K", 6.0).set("K1", count)
                .set("K2", k).set("K3", joint).set("Type1", type));
    }
    void roof(int64_t no, double w, double l, double k) const {
        // The length goes into Height, since K, which holds the length in a room's row, is the
        // coefficient here.
        add(face(no, 3).set("Width", w).set("Height", l).set("K", k).set("K4", 0.0));
    }
    void internalWall(int64_t no, double w, double h, double k, double adjacent) const {
        add(face(no, 4).set("Width", w).set("Height", h).set("K", k).set("K1", adjacent));
    }
    void people(int64_t no, double count, const std::string& activity, double cluster = 1) const {
        // Width carries the number of people and Direction their activity; lighting and equipment
        // put watts and the type in the same two columns.
        add(face(no, 6).set("Width", count).set("Height", 8.0).set("K", 18.0).set("K1", cluster)
                .set("Direction", activity));
    }
    void lighting(int64_t no, double watts, const std::string& lamp) const {
        add(face(no, 7).set("Width", watts).set("Height", 8.0).set("K", 18.0).set("Direction", lamp));
    }
    void equipment(int64_t no, double watts, const std::string& type) const {
        add(face(no, 8).set("Width", watts).set("Height", 8.0).set("K", 18.0).set("Direction", type));
    }

    std::optional<HeatRunSummary> heat(HeatRunOptions options = {}) {
        // Gives no value when the run stops, so tests can assert on the result directly and look
        // in report for the reason.
        return runHeatLoad(context, HeatRunKind::SpaceHeating, options, report);
    }
    std::optional<HeatRunSummary> acHeat(HeatRunOptions options = {}) {
        return runHeatLoad(context, HeatRunKind::AcHeating, options, report);
    }

    std::vector<Row> results(HeatRunKind kind = HeatRunKind::SpaceHeating) const {
        // Reads what the run stored, from the table of the given kind; the default is space
        // heating, so AC tests must name theirs.
        return readHeatResults(context, kind);
    }
    std::vector<Row> loadCal() const { return Table(context.data(files::heatScratch), schemas::Load_Cal()).rows(); }
};

// GoogleTest builds a new object for each test, so no rows or messages carry over from one to the
// next.
struct HeatFixture : ::testing::Test, HeatProject {};

}  // namespace qinglan::testing
