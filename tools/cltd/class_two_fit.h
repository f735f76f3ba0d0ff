// The class Ⅱ representative fitted to the printed class Ⅱ wall: the
// construction's first harmonic is made to answer the sol-air series of the
// Beijing tables as the printed table does.
#pragma once

#include <complex>

#include "sites.h"
#include "sol_air.h"
#include "type_constructions.h"

namespace qinglan::cltd {

// The first-harmonic ratio of a cooling-load temperature to its sol-air
// series: Y₁/K of the construction that would give it.
struct FirstHarmonic {
    std::complex<double> ratio;

    double decrement() const;  // |Y₁|/K
    double lag() const;        // hours, in [0, 24)
};

FirstHarmonic firstHarmonicOf(const Construction& c);

// The printed wall of one orientation against our sol-air series.
FirstHarmonic printedFirstHarmonic(const Site& reference, const SolAirBasis& basis, int orientation);
// One ratio for the four printed orientations, by least squares over their
// complex amplitudes.
FirstHarmonic printedFirstHarmonic(const Site& reference, const SolAirBasis& basis);

// The plastered brick wall, whole millimetres of brick with its D inside
// class Ⅱ, whose first-harmonic ratio lies nearest the target.
TypeConstruction classTwoRepresentative(const FirstHarmonic& target);

}  // namespace qinglan::cltd
