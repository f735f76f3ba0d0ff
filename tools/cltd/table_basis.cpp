/*
 * Fits the solar model and the outdoor air to published values at the reference place, then packs
 * them into the inputs of solAirTemperatures. The orientation factors come first, because the
 * calibration is fitted on irradiance already multiplied by them; the finished scaling then serves
 * both bases, which differ only in their air.
 */
#include "table_basis.h"

#include <numeric>

#include "cooling/outdoor_temperature.h"
#include "printed_tables.h"

namespace qinglan::cltd {

double dailyMean(const HourlySeries& t) { return std::accumulate(t.begin(), t.end(), 0.0) / t.size(); }

// The five given orientations must be filled first, since each diagonal averages two of them.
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

HourlySeries printedTablesAir(const Site& reference) {
    HourlySeries t = outdoorTemperatures(reference.Txk, reference.Txd);
    // An equal shift at each hour moves the mean and keeps the daily swing.
    for (double& v : t) v += printedAirDailyMean - reference.Txd;
    return t;
}

double solarCalibration(const Site& reference, const HourlySeries& air, const IrradianceScales& scales) {
    // Mean sol-air = t̄_w + c·a with a the uncalibrated mean solar term:
    // c = Σ a·(m − t̄_w) / Σ a².
    const SolAirBasis uncalibrated{air, {scales, 1.0}};
    double products = 0, squares = 0;
    for (const auto& [orientation, byLabel] : printedClassTwoWalls) {
        // The printed orientations are all walls, so the roof's long-wave drop does not enter a.
        // Example: a of 5 and 10 against printed excesses of 6 and 9 gives (30 + 90) / 125 = 0.96.
        const double a = dailyMean(solAirTemperatures(reference, uncalibrated, orientation)) - dailyMean(air);
        products += a * (dailyMean(byLabel) - dailyMean(air));
        squares += a * a;
    }
    return products / squares;
}

SolarScaling solarScaling(const Site& reference) {
    const IrradianceScales scales = irradianceScales(reference);
    return {scales, solarCalibration(reference, printedTablesAir(reference), scales)};
}

SolAirBasis printedTablesBasis(const Site& reference, const SolarScaling& solar) {
    return {printedTablesAir(reference), solar};
}

SolAirBasis designDayBasis(const Site& site, const SolarScaling& solar) {
    return {outdoorTemperatures(site.Txk, site.Txd), solar};
}

}  // namespace qinglan::cltd
