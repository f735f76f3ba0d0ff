// Cooling results put into a project as a run commits them: rom.dat and
// fac.dat through their staging files, the rows of ACLoading carrying the
// run's identifier, so that the readers take them as the project's own.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "project/result_commit.h"
#include "project/run_digest.h"
#include "store/catalogue.h"
#include "store/staged_file.h"
#include "store/table.h"

namespace qinglan::testing {

inline void commitResults(const ProjectContext& context, const std::vector<RoomRecord>& rooms, std::vector<Row> rows,
                          const std::vector<FaceRecord>& faces = {}) {
    writeRoomRecords(stagingFileOf(context.paths.rom), rooms);
    FaceRecordFile fac(stagingFileOf(context.paths.fac));
    for (const auto& face : faces) fac.append(face);
    fac.close();
    std::ofstream(stagingFileOf(runDigestFile(context.paths)), std::ios::binary | std::ios::trunc).close();
    commitCoolingResults(context.paths, context.data(files::coolingResults), [&](Table& table, const std::string& id) {
        for (auto& row : rows) row.set("RunId", id);
        table.replaceAll(rows);
    });
}

}  // namespace qinglan::testing
