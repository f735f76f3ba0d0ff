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

bool coefficientsFromSelectorsAlone(int roomStructure, int furnitureType, int floorType) {
    return within(floorType, floorW1.size()) && within(roomStructure, radiantV0.size()) &&
           within(roomStructure, conductionV0.size()) && within(furnitureType, lightingV1.size());
}

HourlySeries RunRoomTransfer(const TransferCoefficients& c, const HourlySeries& x, const TransferRun& run) {
    if (run.firstStep < 3 || run.resultDay < 1 || run.resultDay > run.days)
        throw std::invalid_argument("room transfer run out of range");
    // Step k takes the gains of hours k, k-1 and k-2 of the repeating day
    // (x[(k-1) mod 24] and the two before); that part of a step depends on its
    // hour alone and is summed once for each hour, in the order of the formula.
    HourlySeries gain;
    for (size_t h = 0; h < 24; ++h) gain[h] = c.v0 * x[h] + c.v1 * x[(h + 23) % 24] + c.v2 * x[(h + 22) % 24];
    const int last = run.resultDay * 24;
    const int firstOut = last - 23;  // the step of out[0]
    double q = run.startValue;
    HourlySeries out{};
    if (run.firstStep - 1 >= firstOut) out[static_cast<size_t>(run.firstStep - 1 - firstOut)] = q;
    size_t now = static_cast<size_t>((run.firstStep - 1) % 24);
    int k = run.firstStep;
    for (; k < firstOut; ++k) {
        q = gain[now] - c.w1 * q;
        now = now == 23 ? 0 : now + 1;
    }
    for (; k <= last; ++k) {
        q = gain[now] - c.w1 * q;
        out[static_cast<size_t>(k - firstOut)] = q;
        now = now == 23 ? 0 : now + 1;
    }
    return out;
}

}  // namespace qinglan
