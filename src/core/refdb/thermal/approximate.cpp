/*
 * Computes damping and delay of a temperature wave by carrying a surface storage value through the
 * layers, one layer at a time. The direction matters: each pass starts from the surface
 * coefficient of the side it leaves.
 */
#include "refdb/thermal/approximate.h"

#include <cmath>
#include <numbers>

#include "refdb/thermal/harmonic.h"

namespace qinglan {

namespace {

// Surface storage of a layer over what lies behind it (storage Y behind).
double layerSurfaceStorage(const Layer& layer, double behind) {
    const double R = thermalResistance(layer);
    const double S = heatStorageCoefficient(layer);
    // A layer with R * S of at least 1 hides what lies behind it. A thinner one blends both: R =
    // 0.1, S = 5 and 10 behind give (2.5 + 10) / 2 = 6.25.
    if (R * S >= 1) return S;
    return (R * S * S + behind) / (1 + R * behind);
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

double outerSurfaceStorage(const Construction& c) {
    double Y = c.alphaIn;
    for (auto layer = c.layers.rbegin(); layer != c.layers.rend(); ++layer)
        Y = layerSurfaceStorage(*layer, Y);
    return Y;
}

double innerSurfaceStorage(const Construction& c) {
    double Y = c.alphaOut;
    for (const Layer& layer : c.layers)
        Y = layerSurfaceStorage(layer, Y);
    return Y;
}

double decrementFactor(const Construction& c) {
    double nu = 0.9 * std::exp(thermalInertia(c) / std::numbers::sqrt2);
    double inner = c.alphaIn;
    for (auto layer = c.layers.rbegin(); layer != c.layers.rend(); ++layer) {
        const double S = heatStorageCoefficient(*layer);
        const double outer = layerSurfaceStorage(*layer, inner);
        // Needs the storage on both sides of the layer, so inner may move on only afterwards.
        // After the last layer it holds the outer surface's value.
        nu *= (S + inner) / (S + outer);
        inner = outer;
    }
    return nu * (inner + c.alphaOut) / c.alphaOut;
}

double timeLag(const Construction& c) {
    const double Yi = innerSurfaceStorage(c);
    const double Ye = outerSurfaceStorage(c);
    const double phase = 40.5 * thermalInertia(c) - degrees(std::atan(c.alphaIn / (c.alphaIn + Yi * std::numbers::sqrt2))) +
                         degrees(std::atan(Ye / (Ye + c.alphaOut * std::numbers::sqrt2)));
    // A daily wave turns 360 degrees in 24 hours, so 15 degrees make one hour.
    return phase / 15;
}

}  // namespace qinglan
