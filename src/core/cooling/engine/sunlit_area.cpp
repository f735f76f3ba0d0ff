#include "cooling/engine/sunlit_area.h"

#include <cmath>

namespace qinglan {

namespace {

// The part of a window side of `length` left unshaded by a shadow reaching
// `shadow` from a board at `distance` from the window edge.
double unshaded(double length, double distance, double shadow) {
    if (shadow <= distance) return length;
    if (shadow < distance + length) return length + distance - shadow;
    return 0;
}

}  // namespace

HourlySeries sunlitArea(double W, double H, const ShadingBoards& boards, const WallSunAngles& sun) {
    HourlySeries S{};
    for (size_t h = 0; h < 24; ++h) {
        const double a = boards.l * std::tan(sun.beta[h]);   // depth of the horizontal board's shadow
        const double b = boards.m * std::tan(sun.gamma[h]);  // width of the vertical board's shadow, signed
        S[h] = unshaded(W, boards.g, b) * unshaded(H, boards.f, a);
    }
    return S;
}

}  // namespace qinglan
