#include "heating/heat_run.h"

#include "base/content_digest.h"
#include "heating/heat_results.h"
#include "heating/room_aggregation.h"
#include "project/run_digest.h"
#include "heating/surface_walk.h"
#include "store/catalogue.h"
#include "store/store_error.h"
#include "store/table_digest.h"
#include "surfaces/surface_index.h"

namespace qinglan {

namespace {

std::optional<HeatRunSummary> calculate(const ProjectContext& project, HeatRunKind kind,
                                        const HeatRunOptions& options, Reporter& report) {
    const CalculationKind calculation =
        kind == HeatRunKind::SpaceHeating ? CalculationKind::SpaceHeating : CalculationKind::AcHeat;
    auto in = readHeatInputs(project, kind, options, report);
    if (!in) return std::nullopt;
    // The small inputs digested again (the project lock keeps them as read),
    // the surfaces table in the run's own read.
    RunDigest read;
    for (const char* input : {"system", "heating", "floors"}) read.push_back(inputDigest(project.paths, input));
    const std::string surfacesStamp = tableFileStamp(project.paths.facec);
    ContentDigest surfacesRead;
    auto surfaces = readSurfaceRows(project.paths.facec, surfacesRead);
    read.push_back(tableDigest("surfaces", surfacesRead, surfacesStamp));
    SurfaceIndex index(surfaces);
    SurfaceWalk walk(*in, index, report);
    if (!surfaces.forEach([&](const SurfaceRow& row) { return walk.add(row); })) return std::nullopt;
    walk.warnAboutUncountedRows();
    surfaces = SurfaceRowList{};  // the index and the walk hold what the rest needs

    auto rooms = aggregateRooms(walk.loads(), *in, index);
    // The result table is held first: one another program is using stops the
    // run before the scratch rows are replaced.
    const std::string digest = digestText(read);
    Table results(heatResultFile(project, kind), heatResultSchema(kind));
    results.transaction([&](Table& table) {
        writeLoadCal(project.data(files::heatScratch), walk.loads());
        writeRoomLoads(table, kind, rooms, digest);
    });
    // The digest of each input, for a report to name what changed since; the
    // rows above decide whether the results are current.
    storeRunDigest(project.paths, calculation, read);
    return summarise(in->system, std::move(rooms));
}

}  // namespace

std::optional<HeatRunSummary> runHeatLoad(const ProjectContext& project, HeatRunKind kind,
                                          const HeatRunOptions& options, Reporter& report) {
    BusyScope busy(report, "正在计算，请稍候...");
    return stopOnStoreError(report, [&] { return calculate(project, kind, options, report); });
}

}  // namespace qinglan
