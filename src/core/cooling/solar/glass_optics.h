// Transmittance, reflectance and absorptance of clear glazing of one or two equal panes.
#pragma once

#include <string>

#include "base/result.h"

namespace qinglan {

struct GlassProperties {
    double tau = 0;      // transmittance
    double rho = 0;      // reflectance
    double alpha = 0;    // absorptance of the outer pane
    double alphaIn = 0;  // absorptance of the inner pane; 0 for single glazing
};

// L the pane thickness in whole mm, K the extinction coefficient per mm, n the
// refractive index, theta the incidence angle in degrees. Only one or two
// panes are computed; other pane counts fail with `paneCountMessage`.
Expected<GlassProperties> GlassOptics(int L, int layers, double K, double n, double theta);

// "玻璃层数为3层，只能计算单层或双层玻璃"
std::string paneCountMessage(int layers);

}  // namespace qinglan
