// A small project for the editing operations: ten surface rows over floors 1
// to 3, each tagged with a letter in RoomName so that a row and its copies
// can be told apart; a floor table of three floors and one library window.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/record_file.h"
#include "store/table.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

struct EditingProject {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;

    const ProjectPaths& paths() const { return context.paths; }
    std::vector<unsigned char> sysBytes() const { return readRecord(paths().sys, SystemRecord::size).bytes(); }

    struct Spec {
        int64_t roomNo, faceNo;
        const char* tag;
        double height;
        const char* direction;
    };
    // Table order; a to j.
    static std::vector<Spec> specs() {
        return {{1001, 0, "a", 3, ""},    {1001, 1, "b", 3, "南"},   {2001, 0, "c", 3.3, ""},
                {1001, 2, "d", 1.2, "南"}, {2001, 1, "e", 3.3, "北"}, {2005, 4, "f", 3, ""},
                {3999, 6, "g", 8, "静坐"}, {1003, 0, "h", 3, ""},    {2999, 2, "i", 1.5, "东南"},
                {1003, 1, "j", 3, "南偏东"}};
    }

    EditingProject() {
        context.dataDir = data.path();
        RecordingReporter quiet;
        if (!newProject(context, work / "office.QTZ", quiet)) throw std::runtime_error("no project");
        Table surfaces(paths().facec, schemas::AC_Face());
        for (const auto& s : specs()) {
            Row row = surfaces.newRow();
            row.set("RoomNo", s.roomNo).set("FaceNo", s.faceNo).set("RoomName", std::string(s.tag))
                .set("Height", s.height).set("Direction", std::string(s.direction));
            if (s.faceNo == 1) row.set("K", 1.2).set("Type1", std::string(s.roomNo < 2000 ? "Ⅱ" : "Ⅲ"));
            if (s.faceNo == 0) row.set("K1", 26.0);
            if (s.faceNo == 2)
                row.set("Width", 1.5).set("K", 3.0).set("K1", 2.0).set("K2", 2.8).set("K3", 5.4)
                    .set("Type1", std::string("双层塑钢窗")).set("Type4", std::string(s.roomNo > 2000 ? "甲型窗" : ""));
            surfaces.append(row);
        }
        Table library(paths().prg, schemas::Lib_Project());
        Row window = library.newRow();
        window.set("TY", int64_t{1}).set("Name", std::string("甲型窗")).set("K", 2.8).set("Length", 5.4);
        library.append(window);
        Table floors(paths().la, schemas::Building_Layer());
        for (auto [layer, height] : {std::pair{1, 3.0}, {2, 3.3}, {3, 3.3}}) {
            Row row = floors.newRow();
            row.set("Layer", int64_t{layer}).set("Height", height);
            floors.append(row);
        }
        SystemRecord sys = SystemRecord::read(paths().sys);
        sys.FloorHeight = 3.3;
        sys.write(paths().sys);
    }

    // "1001a" for every row in table order: its room number and its tag.
    std::vector<std::string> rooms() const {
        std::vector<std::string> shown;
        for (const auto& r : Table(paths().facec, schemas::AC_Face()).rows())
            shown.push_back(std::to_string(r.integer("RoomNo")) + r.text("RoomName"));
        return shown;
    }
    // One field of every row, "a=value", in table order.
    std::vector<std::string> field(const char* name) const {
        std::vector<std::string> shown;
        for (const auto& r : Table(paths().facec, schemas::AC_Face()).rows())
            shown.push_back(r.text("RoomName") + "=" + (r.isEmpty(name) ? "" : r.text(name)));
        return shown;
    }
    // A number of the row tagged `tag`.
    double real(const char* tag, const char* name) const {
        for (const auto& r : Table(paths().facec, schemas::AC_Face()).rows())
            if (r.text("RoomName") == tag) return r.real(name);
        throw std::logic_error(std::string("no row ") + tag);
    }
    std::vector<std::string> floorHeights() const {
        std::vector<std::string> shown;
        for (const auto& r : Table(paths().la, schemas::Building_Layer()).rows())
            shown.push_back(r.text("Layer") + "=" + r.text("Height"));
        return shown;
    }

    // Makes the table file refuse a change part-way, as a full disk or a
    // locked file would: `trigger` is the body of a SQLite trigger.
    static void injectFailure(const std::filesystem::path& file, const std::string& trigger) {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER injected " + trigger + " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    }
};

struct EditingFixture : ::testing::Test, EditingProject {};

// The rows as the fixture starts.
inline std::vector<std::string> fixtureRooms() {
    return {"1001a", "1001b", "2001c", "1001d", "2001e", "2005f", "3999g", "1003h", "2999i", "1003j"};
}

}  // namespace qinglan::testing
