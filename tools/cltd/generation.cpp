#include "generation.h"

#include "table_basis.h"

namespace qinglan::cltd {

GeneratedTables generateTables(const refdata::CsvFile& climate) {
    GeneratedTables g;
    g.reference = referenceSite(climate);
    g.solar = solarScaling(g.reference);
    g.printedBasis = printedTablesBasis(g.reference, g.solar);
    // The construction is fitted against the calibrated series, so that the
    // calibration's share of the difference is not counted twice.
    g.printedClassTwo = printedFirstHarmonic(g.reference, g.printedBasis);
    g.representatives = typeConstructions(classTwoRepresentative(g.printedClassTwo));
    g.tables = siteTables(g.reference, g.printedBasis, g.representatives);

    const SiteTables referenceDesignDay = siteTables(g.reference, designDayBasis(g.reference, g.solar), g.representatives);
    g.sites = correctionSites(climate);
    for (const Site& site : g.sites)
        g.corrections.push_back(
            placeCorrection(siteTables(site, designDayBasis(site, g.solar), g.representatives), referenceDesignDay));
    return g;
}

}  // namespace qinglan::cltd
