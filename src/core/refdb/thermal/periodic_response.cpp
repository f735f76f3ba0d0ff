/*
 * Splits a repeating day into its mean and 12 harmonics, scales each harmonic by Y_n / K and sums
 * them again at the wanted hour. The constructor does the work that depends on the construction,
 * so at and hourly only evaluate the stored terms.
 */
#include "refdb/thermal/periodic_response.h"

#include <numbers>

#include "refdb/thermal/harmonic.h"

namespace qinglan {

namespace {

using Complex = std::complex<double>;

constexpr int hours = 24;
constexpr int harmonics = hours / 2;

// e^{iω_n τ} of harmonic n at clock time τ (hours).
Complex phasor(int n, double tau) { return std::polar(1.0, 2 * std::numbers::pi * n * tau / hours); }

}  // namespace

// The last harmonic alternates from hour to hour and carries half the weight.
std::complex<double> harmonicAmplitude(const HourlySeries& t, int n) {
    Complex sum = 0;
    // The phase uses the clock hour, not the array index; at does the same, or the curve would
    // shift by an hour.
    for (int h = 1; h <= hours; ++h)
        sum += t[h - 1] * std::conj(phasor(n, h));
    // At n = 12 a series alternating between −1 and +1 sums to 24, and 1/24 gives back amplitude
    // 1.
    return sum * ((n == harmonics ? 1.0 : 2.0) / hours);
}

PeriodicResponse::PeriodicResponse(const Construction& c, const HourlySeries& outside) {
    for (double t : outside) mean_ += t;
    mean_ /= hours;
    const double K = uValue(c);
    for (int n = 1; n <= harmonics; ++n)
        damped_[n - 1] = periodicTransmittance(c, n) / K * harmonicAmplitude(outside, n);
}

double PeriodicResponse::at(double hour) const {
    double t = mean_;
    for (int n = 1; n <= harmonics; ++n)
        t += (damped_[n - 1] * phasor(n, hour)).real();
    return t;
}

HourlySeries PeriodicResponse::hourly() const {
    HourlySeries out;
    for (int h = 1; h <= hours; ++h) out[h - 1] = at(h);
    return out;
}

HourlySeries coolingLoadTemperatures(const Construction& c, const HourlySeries& outside) {
    return PeriodicResponse(c, outside).hourly();
}

}  // namespace qinglan
