// A project in a temporary data directory with a climate row for 北京, small
// cooling-load temperature files and room and surface rows added by the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "base/recording_reporter.h"
#include "cooling/cltd/place_choice.h"
#include "cooling/cltd/place_names.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/catalogue.h"
#include "store/record_file.h"
#include "store/table.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

// Every wall table reads 36 °C at every hour, every roof table 40 °C, and every
// place corrects by +1.5 °C (stored 15).
inline constexpr double wallTableTemperature = 36;
inline constexpr double roofTableTemperature = 40;

// Writes both files with the full record counts that loading demands: 54 tables of 24 reals, 192
// bytes each, and one 168-byte record for each place name.
inline void writeCltdFiles(const std::filesystem::path& dataDir) {
    std::vector<RecordBuffer> tables;
    for (int record = 0; record < 54; ++record) {
        RecordBuffer b(192);
        // Nine records make up one construction type and the last of them is its roof: 8, 17 and
        // so on up to 53.
        const bool roof = record % 9 == 8;
        for (size_t h = 0; h < 24; ++h) b.putReal(8 * h, roof ? roofTableTemperature : wallTableTemperature);
        tables.push_back(b);
    }
    createRecordFile(dataDir / files::wallTemperatures, tables);
    std::vector<RecordBuffer> places;
    for (const auto& name : placeNames()) {
        RecordBuffer b(168);
        b.putText(0, 20, name);
        // Eighteen reals from byte 24 to the record's end cover both class groups, so the
        // correction is the same for any class and orientation.
        for (size_t i = 0; i < 18; ++i) b.putReal(24 + 8 * i, 15);
        places.push_back(b);
    }
    createRecordFile(dataDir / files::placeCorrections, places);
}

struct CoolingProject : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;
    PlaceChoice place;
    std::deque<Row> surfaces;  // references to its rows stay valid while rows are added

    CoolingProject() {
        context.dataDir = data.path();
        // The data directory is set beforehand, and context.paths is used only after this call. A
        // failure throws because the rest of the fixture would work on a project that does not
        // exist.
        if (!newProject(context, work / "p.QTZ", report).ok()) throw std::runtime_error("no project");
        // The record is read, changed and written back, so fields not set here keep the new
        // project's values.
        SystemRecord sys = SystemRecord::read(context.paths.sys);
        sys.Province = "北京";
        sys.City = "北京";
        sys.BuildingName = "试验楼";
        sys.TotalArea = 1000;
        sys.FloorHeight = 3;
        // A factor of 1 lets loads be compared with plain products; a test of the factor changes
        // it through setSys().
        sys.SafetyFactor = 1;
        sys.write(context.paths.sys);
        climate(35, 28, 30.6, 1013.25);
        writeCltdFiles(data.path());
    }

    SystemRecord sys() const { return SystemRecord::read(context.paths.sys); }
    void setSys(const std::function<void(SystemRecord&)>& change) {
        SystemRecord s = sys();
        change(s);
        s.write(context.paths.sys);
    }

    // The 北京 row of the climate table (39°48′ N, 116°28′ E); nullopt leaves a field empty.
    void climate(std::optional<double> Txk, std::optional<double> Twx, double Txd, double Px) {
        Table wea(data / files::climate, schemas::wea());
        Row row = wea.newRow();
        row.set("Province", std::string("北京")).set("City", std::string("北京"));
        // Degrees and minutes are written as one number: 39°48′ becomes 39.48, not the decimal
        // 39.8.
        row.set("Bw", 39.48).set("Dj", 116.28).set("Txd", Txd).set("Px", Px);
        if (Txk) row.set("Txk", *Txk);
        if (Twx) row.set("Twx", *Twx);
        // The table is left with this one row, so a second call replaces the climate instead of
        // adding to it.
        wea.replaceAll({row});
    }

    // The project in 保定, a city of the climate table (北京's values) without
    // place corrections of its own, so that the run asks for a place.
    void cityWithoutPlaceCorrections() {
        Table wea(data / files::climate, schemas::wea());
        Row city = wea.rows()[0];
        city.set("City", std::string("保定"));
        wea.append(city);
        setSys([](SystemRecord& s) { s.City = "保定"; });
    }

    // A room is stored as a surface row with FaceNo 0 and borrows the surface columns: K is its
    // length, K1 the temperature, K2 the humidity, K3 the fresh air per person and K4 the area
    // override.
    Row& room(int64_t roomNo, double t = 26, double rh = 60, double freshAir = 30, double area = 20) {
        return surface(roomNo, 0).set("RoomName", "房间" + std::to_string(roomNo)).set("Width", 4.0)
            .set("Height", 3.0).set("K", 5.0).set("K1", t).set("K2", rh).set("K3", freshAir).set("K4", area);
    }
    Row& surface(int64_t roomNo, int64_t faceNo) {
        surfaces.push_back(Row(schemas::AC_Face()));
        return surfaces.back().set("RoomNo", roomNo).set("FaceNo", faceNo);
    }

    // The whole table is rewritten from the collected rows, so a test may run again with another
    // option or more rows. The place choice is kept between runs, and so is the report with its
    // earlier entries.
    std::optional<RoomResults> run(bool hourlyFreshAir = false) {
        Table(context.paths.facec, schemas::AC_Face()).replaceAll({surfaces.begin(), surfaces.end()});
        return runCoolingCalculation(context, {hourlyFreshAir}, place, report);
    }
    // Read from disk at each call: a list fetched before a second run() still shows the first
    // run's results.
    std::vector<FaceRecord> faces() const { return readFaceRecords(context.paths.fac); }
    std::vector<Row> resultRows() const {
        return Table(context.data(files::coolingResults), schemas::ACLoading()).rows();
    }
};

inline HourlySeries constantSeries(double v) {
    HourlySeries s;
    s.fill(v);
    return s;
}

}  // namespace qinglan::testing
