// What a heat run reads before it computes anything, checked in the order of
// the run; every check that fails stops the run before a result is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "heating/heat_formulas.h"
#include "heating/orientation_factors.h"
#include "params/system_record.h"
#include "project/project_paths.h"

namespace qinglan {

enum class HeatRunKind { SpaceHeating, AcHeating };

// The check boxes of the two calculation dialogs.
struct HeatRunOptions {
    bool ground = false;            // ground losses of first-floor rooms
    std::string groundCoefficient;  // K_g as typed in Form_K_ground
    bool infiltration = true;       // AC heat load only: "计算冷风渗透热负荷"
    bool internalGains = false;     // AC heat load only: people, lighting and equipment subtracted
};

// The space-heating run always computes the infiltration of cold air through
// the windows; the AC heat load only when its box is ticked.
inline bool computesInfiltration(HeatRunKind kind, const HeatRunOptions& options) {
    return kind == HeatRunKind::SpaceHeating || options.infiltration;
}

struct HeatInputs {
    HeatRunKind kind = HeatRunKind::SpaceHeating;
    HeatRunOptions options;
    SystemRecord system;
    int N = 0;                  // number of floors
    double K_s = 0;             // the safety factor of the system record
    HeatAdditions additions;
    InfiltrationSite site;      // tw is Tdn or Tdk by the kind of run
    OrientationFactors n;
    std::vector<double> z;      // z[f], the top of floor f above ground, f = 0..N
    double K_g = 0;             // when ground losses are asked for
    double Tdm = 0;             // AC heat load: mean relative humidity of the coldest month, %
    double pressure = 0;        // AC heat load: winter atmospheric pressure, Pa

    double zOf(int floor) const { return floor >= 0 && floor < static_cast<int>(z.size()) ? z[floor] : 0; }
};

// Reads and checks the system record, AddDate, the climate row, n_wind, the
// floor table and the ground coefficient; none when a check stopped the run.
std::optional<HeatInputs> readHeatInputs(const ProjectContext& project, HeatRunKind kind,
                                         const HeatRunOptions& options, Reporter& report);

}  // namespace qinglan
