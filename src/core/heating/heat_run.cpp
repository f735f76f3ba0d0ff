#include "heating/heat_run.h"

#include "heating/heat_results.h"
#include "heating/room_aggregation.h"
#include "project/run_digest.h"
#include "heating/surface_walk.h"
#include "store/catalogue.h"
#include "store/store_error.h"
#include "surfaces/surface_index.h"

namespace qinglan {

namespace {

std::optional<HeatRunSummary> calculate(const ProjectContext& project, HeatRunKind kind,
                                        const HeatRunOptions& options, Reporter& report) {
    auto in = readHeatInputs(project, kind, options, report);
    if (!in) return std::nullopt;
    auto surfaces = readSurfaceRows(project.paths.facec);
    SurfaceIndex index(surfaces);
    SurfaceWalk walk(*in, index, report);
    for (const auto& row : surfaces)
        if (!walk.add(row)) return std::nullopt;
    walk.warnAboutUncountedRows();

    auto rooms = aggregateRooms(walk.loads(), *in, index);
    // The result table is held first: one another program is using stops the
    // run before the scratch rows are replaced.
    const auto calculation = kind == HeatRunKind::SpaceHeating ? CalculationKind::SpaceHeating : CalculationKind::AcHeat;
    const std::string digest = currentDigest(project.paths, calculation);
    Table results(heatResultFile(project, kind), heatResultSchema(kind));
    results.transaction([&](Table& table) {
        writeLoadCal(project.data(files::heatScratch), walk.loads());
        writeRoomLoads(table, kind, rooms, digest);
    });
    // The digest of each input, for a report to name what changed since; the
    // rows above decide whether the results are current.
    storeRunDigest(project.paths, calculation);
    return summarise(in->system, std::move(rooms));
}

}  // namespace

std::optional<HeatRunSummary> runHeatLoad(const ProjectContext& project, HeatRunKind kind,
                                          const HeatRunOptions& options, Reporter& report) {
    BusyScope busy(report, "正在计算，请稍候...");
    return stopOnStoreError(report, [&] { return calculate(project, kind, options, report); });
}

}  // namespace qinglan
