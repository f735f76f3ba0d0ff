#include "cooling/gains/room_transfer.h"

#include <array>
#include <stdexcept>

namespace qinglan {

namespace {

// By `FloorType` 1..5.
constexpr std::array<double, 5> floorW1{-0.84, -0.90, -0.94, -0.96, -0.97};
// v0 by `RoomStructure` 1..3, for radiant and for conduction gains.
constexpr std::array<double, 3> radiantV0{0.224, 0.197, 0.187};
constexpr std::array<double, 3> conductionV0{0.703, 0.681, 0.676};
// v1 of lighting by `FurnitureType` 1..4.
constexpr std::array<double, 4> lightingV1{0.45, 0.55, 0.65, 0.75};

bool within(int value, size_t count) { return value >= 1 && static_cast<size_t>(value) <= count; }

}  // namespace

TransferCoefficients RoomTransferCoefficients(int gainKind, int selector, int floorType,
                                              TransferCoefficients c) {
    if (within(floorType, floorW1.size())) c.w1 = floorW1[floorType - 1];
    if (gainKind == RadiantGain || gainKind == ConductionGain) {
        const auto& v0 = gainKind == RadiantGain ? radiantV0 : conductionV0;
        if (within(selector, v0.size())) c.v0 = v0[selector - 1];
        c.v1 = 1 + c.w1 - c.v0;
        c.v2 = 0;
    } else if (gainKind == LightingGain) {
        c.v0 = 0;
        if (within(selector, lightingV1.size())) c.v1 = lightingV1[selector - 1];
        c.v2 = 1 + c.w1 - c.v1;
    }
    return c;
}

HourlySeries RunRoomTransfer(const TransferCoefficients& c, const HourlySeries& x, const TransferRun& run) {
    if (run.firstStep < 3 || run.resultDay < 1 || run.resultDay > run.days)
        throw std::invalid_argument("room transfer run out of range");
    // Step k takes the gains of hours k, k-1 and k-2 of the repeating day
    // (x[(k-1) mod 24] and the two before); the indices walk round the day.
    const int last = run.resultDay * 24;
    size_t now = static_cast<size_t>((run.firstStep - 1) % 24);
    size_t before = now == 0 ? 23 : now - 1;
    size_t twoBefore = before == 0 ? 23 : before - 1;
    double q = run.startValue;
    HourlySeries out{};
    const int firstOut = last - 23;  // the step of out[0]
    if (run.firstStep - 1 >= firstOut) out[static_cast<size_t>(run.firstStep - 1 - firstOut)] = q;
    for (int k = run.firstStep; k <= last; ++k) {
        q = c.v0 * x[now] + c.v1 * x[before] + c.v2 * x[twoBefore] - c.w1 * q;
        if (k >= firstOut) out[static_cast<size_t>(k - firstOut)] = q;
        twoBefore = before;
        before = now;
        now = now == 23 ? 0 : now + 1;
    }
    return out;
}

}  // namespace qinglan
