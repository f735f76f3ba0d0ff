/*
 * Multiplies 2×2 transfer matrices from the outer film through the layers to the inner film and
 * reads the periodic heat flow from the product. harmonicResponse divides the modulus of that
 * result by the steady U-value and turns its phase into hours. The storage coefficient and the
 * inertia index are separate closed formulas that leave the surface films out.
 */
#include "refdb/thermal/harmonic.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qinglan {

namespace {

using Complex = std::complex<double>;
using Matrix = std::array<Complex, 4>;  // row by row: z11 z12 z21 z22

// Order matters, as matrix products do not commute: a is the side nearer the outdoors.
Matrix product(const Matrix& a, const Matrix& b) {
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
            a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}

Matrix surfaceMatrix(double resistance) { return {1.0, resistance, 0.0, 1.0}; }

// Relates temperature and heat flux at the outer face of the layer to those at
// its inner face, the flux counted inwards.
Matrix layerMatrix(const Layer& layer, double periodSeconds) {
    const double rhoC = layer.density * layer.specificHeat * 1000;
    // Without this branch k would be 0 and sinh(kd) / lambdaK would be 0/0, which spreads NaN
    // through the product.
    if (rhoC == 0) return surfaceMatrix(thermalResistance(layer));  // an air gap stores nothing
    const Complex k = Complex(1, 1) * std::sqrt(std::numbers::pi * rhoC / (layer.conductivity * periodSeconds));
    const Complex kd = k * layer.thickness;
    const Complex lambdaK = layer.conductivity * k;
    return {std::cosh(kd), std::sinh(kd) / lambdaK, lambdaK * std::sinh(kd), std::cosh(kd)};
}

}  // namespace

double heatStorageCoefficient(double conductivity, double density, double specificHeat, double periodHours) {
    // 3.6 is 3600 s per hour over 1000 J per kJ.
    return std::sqrt(2 * std::numbers::pi * conductivity * specificHeat * density / (3.6 * periodHours));
}

double heatStorageCoefficient(const Layer& layer) {
    return heatStorageCoefficient(layer.conductivity, layer.density, layer.specificHeat);
}

double thermalResistance(const Layer& layer) { return layer.thickness / layer.conductivity; }

double thermalInertia(const Construction& c) {
    double D = 0;
    for (const Layer& layer : c.layers)
        D += thermalResistance(layer) * heatStorageCoefficient(layer);
    return D;
}

double uValue(const Construction& c) {
    double R = 1 / c.alphaOut + 1 / c.alphaIn;
    for (const Layer& layer : c.layers)
        R += thermalResistance(layer);
    return 1 / R;
}

std::complex<double> periodicTransmittance(const Construction& c, int harmonic, double periodHours) {
    const double periodSeconds = periodHours * 3600 / harmonic;
    Matrix Z = surfaceMatrix(1 / c.alphaOut);
    for (const Layer& layer : c.layers)
        Z = product(Z, layerMatrix(layer, periodSeconds));
    Z = product(Z, surfaceMatrix(1 / c.alphaIn));
    // With the inside temperature held, the outside temperature is z12 times the inward flux.
    return 1.0 / Z[1];
}

HarmonicResponse harmonicResponse(const Construction& c, int harmonic, double periodHours) {
    const Complex Y = periodicTransmittance(c, harmonic, periodHours);
    const double period = periodHours / harmonic;
    double shift = -std::arg(Y) / (2 * std::numbers::pi) * period;
    // A phase of −π/2 in a 24-hour period gives 6 h; +π/2 gives −6 h, which wraps to 18 h.
    if (shift < 0) shift += period;
    // Adding the period to a tiny negative shift can round to the period itself, which must become
    // 0.
    if (shift >= period) shift -= period;
    return {std::abs(Y) / uValue(c), shift};
}

}  // namespace qinglan
