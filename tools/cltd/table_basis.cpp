#include "table_basis.h"

#include <numeric>

#include "cooling/outdoor_temperature.h"

namespace qinglan::cltd {

double dailyMean(const HourlySeries& t) { return std::accumulate(t.begin(), t.end(), 0.0) / t.size(); }

IrradianceScales irradianceScales(const Site& reference) {
    IrradianceScales s{};
    for (const auto& [orientation, mean] : textbookIrradiance)
        s[orientation - 1] = mean / dailyMean(irradiance(reference, orientation));
    // Orientation indices run round the compass from south through west; the
    // diagonals 2, 4, 6, 8 lie between their neighbours (8 between 7 and 1).
    for (int diagonal = 2; diagonal <= 8; diagonal += 2)
        s[diagonal - 1] = (s[diagonal - 2] + s[diagonal % 8]) / 2;
    return s;
}

SolAirBasis printedTablesBasis(const IrradianceScales& scales) { return {printedAirTemperatures, scales}; }

SolAirBasis designDayBasis(const Site& site, const IrradianceScales& scales) {
    return {outdoorTemperatures(site.Txk, site.Txd), scales};
}

}  // namespace qinglan::cltd
