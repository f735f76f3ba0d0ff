/*
 * Combines the sun on a tilted surface with the optics of the glazing to give hourly transmitted
 * and conducted heat. Diffuse optics are computed once because their angle is fixed, beam optics
 * anew for each hour's incidence angle. At night both radiation terms are 0 and only the
 * temperature difference counts.
 */
#include "cooling/solar/glass_gain.h"

#include "cooling/solar/glass_optics.h"
#include "cooling/solar/solar_on_surface.h"

namespace qinglan {

namespace {

// Thermal resistance of the air gap of double glazing, m²·°C/W.
constexpr double airGap = 0.12;
// Diffuse radiation is taken through the glass as if it came in at this angle.
constexpr double diffuseIncidence = 45;

}  // namespace

Expected<GlassGainSeries> GlassGain(int L, int layers, int clearness, int groundType, const HourlySeries& tOut,
                                    double K, double n, double tRoom, double alphaIn, double alphaOut,
                                    double tilt, double azimuth, double latitude, double longitude) {
    auto diffuseOptics = GlassOptics(L, layers, K, n, diffuseIncidence);
    if (!diffuseOptics) return Expected<GlassGainSeries>::failure(diffuseOptics.error());
    auto sun = SolarOnSurface(clearness, groundType, latitude, longitude, tilt, azimuth);
    if (!sun) return Expected<GlassGainSeries>::failure(sun.error());

    const GlassProperties& dif = *diffuseOptics;
    GlassGainSeries out;
    for (int h = 0; h < 24; ++h) {
        // Read without a check because a bad pane count is the only failure, and the diffuse call
        // above has already ruled it out.
        const GlassProperties beam = *GlassOptics(L, layers, K, n, sun->theta[h]);
        const double direct = sun->direct[h];
        const double diffuse = sun->diffuse[h];
        out.solar[h] = beam.tau * direct + dif.tau * diffuse;
        if (layers == 1) {
            const double R = 1 / alphaIn + 1 / alphaOut;
            const double absorbed = beam.alpha * direct + dif.alpha * diffuse;
            // Absorbed heat flows inward in the share of the resistance on its outer side. With
            // alphaIn 8 and alphaOut 20, R is 0.175 and the share 0.05 / 0.175 = 0.29.
            out.conduction[h] = (1 / alphaOut) / R * absorbed + (tOut[h] - tRoom) / R;
        } else {
            const double R = 1 / alphaIn + 1 / alphaOut + airGap;
            const double absorbedOut = beam.alpha * direct + dif.alpha * diffuse;
            const double absorbedIn = beam.alphaIn * direct + dif.alphaIn * diffuse;
            // The inner pane also has the gap on its outer side, so more of its heat enters: with
            // the same coefficients the shares are 0.17 for the outer pane and 0.58 for the inner.
            out.conduction[h] = (1 / alphaOut) / R * absorbedOut + (1 / alphaOut + airGap) / R * absorbedIn +
                                (tOut[h] - tRoom) / R;
        }
    }
    return out;
}

}  // namespace qinglan
