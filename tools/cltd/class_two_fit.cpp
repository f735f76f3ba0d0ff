/*
 * Expresses a wall's effect on a daily temperature swing as one complex ratio and picks the brick
 * wall that matches a wanted ratio. The printed tables give the target, for one orientation or
 * fitted over them all; classTwoRepresentative then compares each candidate's own ratio with it.
 * Distance is taken in the complex plane, so damping and delay count together.
 */
#include "class_two_fit.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "printed_tables.h"
#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/periodic_response.h"

namespace qinglan::cltd {

namespace {

constexpr int classTwo = 2;
constexpr int thickestBrickMillimetres = 1000;

const PrintedWall& printedWall(int orientation) {
    for (const PrintedWall& wall : printedClassTwoWalls)
        if (wall.orientation == orientation) return wall;
    throw std::invalid_argument("no printed wall of that orientation");
}

}  // namespace

double FirstHarmonic::decrement() const { return std::abs(ratio); }

double FirstHarmonic::lag() const {
    // A late response has a negative phase, hence the minus. With a 24 h day, a phase of -π/2
    // gives 6 h, while +π/2 gives -6 h, which wraps to 18 h.
    const double hours = -std::arg(ratio) * dayHours / (2 * std::numbers::pi);
    return hours < 0 ? hours + dayHours : hours;
}

FirstHarmonic firstHarmonicOf(const Construction& c) { return {periodicTransmittance(c, 1) / uValue(c)}; }

FirstHarmonic printedFirstHarmonic(const Site& reference, const SolAirBasis& basis, int orientation) {
    const auto solAir = harmonicAmplitude(solAirTemperatures(reference, basis, orientation), 1);
    const auto printed = harmonicAmplitude(inProgramHours(printedWall(orientation).byLabel), 1);
    return {printed / solAir};
}

FirstHarmonic printedFirstHarmonic(const Site& reference, const SolAirBasis& basis) {
    // Minimises Σ |P_o − Y·S_o|² over Y: Y = Σ conj(S_o)·P_o / Σ |S_o|².
    std::complex<double> products = 0;
    double squares = 0;
    for (const auto& [orientation, byLabel] : printedClassTwoWalls) {
        const auto solAir = harmonicAmplitude(solAirTemperatures(reference, basis, orientation), 1);
        products += std::conj(solAir) * harmonicAmplitude(inProgramHours(byLabel), 1);
        // std::norm is already the squared magnitude.
        squares += std::norm(solAir);
    }
    return {products / squares};
}

TypeConstruction classTwoRepresentative(const FirstHarmonic& target) {
    int best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (int mm = 1; mm <= thickestBrickMillimetres; ++mm) {
        const Construction wall = plasteredBrickWall(mm).construction;
        if (typeClassForInertia(thermalInertia(wall)) != classTwo) continue;
        const double distance = std::abs(firstHarmonicOf(wall).ratio - target.ratio);
        // The strict comparison keeps the thinner wall when two lie equally near.
        if (distance < nearest) nearest = distance, best = mm;
    }
    return plasteredBrickWall(best);
}

}  // namespace qinglan::cltd
