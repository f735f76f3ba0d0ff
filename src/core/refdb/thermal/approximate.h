// The first-harmonic approximations of the thermal-design practice: the
// decrement factor ν (outside temperature swing over inner surface
// temperature swing) and the time lag ξ of a layered construction, from the
// layers' R and S and the surface coefficients. They agree with the exact
// periodic transmittance for heavy constructions and degrade for light ones.
#pragma once

#include "refdb/thermal/construction.h"

namespace qinglan {

// Heat-storage coefficient of the outer surface of the construction, Y_e:
// the layers from the inside out, starting from αn; a layer with D ≥ 1 takes
// its own S.
double outerSurfaceStorage(const Construction& c);
// The same of the inner surface, Y_i, from the outside in starting from αw.
double innerSurfaceStorage(const Construction& c);

// ν = 0.9·e^{D/√2} · Π (S_k + Y_{k−1}) / (S_k + Y_k) · (Y_e + αw) / αw, layers from the inside out.
double decrementFactor(const Construction& c);
// ξ = [40.5·D − arctan(αn / (αn + Y_i·√2)) + arctan(Y_e / (Y_e + αw·√2))] / 15, hours (angles in degrees).
double timeLag(const Construction& c);

}  // namespace qinglan
