// The room transfer function that turns hourly heat gains into hourly cooling
// loads: Q[k] = v0 x[k] + v1 x[k-1] + v2 x[k-2] - w1 Q[k-1].
#pragma once

#include "base/hourly_series.h"

namespace qinglan {

struct TransferCoefficients {
    double v0 = 0;
    double v1 = 0;
    double v2 = 0;
    double w1 = 0;
};

// Gain kinds of the coefficients.
enum GainKind {
    RadiantGain = 1,     // solar through glass without inner shade, radiant part of people and equipment
    ConductionGain = 2,  // conduction, and solar through glass with inner shade
    LightingGain = 3,
};

// selector: `RoomStructure` 1..3 for gain kinds 1 and 2, `FurnitureType` 1..4
// for gain kind 3; floorType `FloorType` 1..5. A selector or floor type outside
// its range leaves the corresponding coefficients of `previous` as they were.
TransferCoefficients RoomTransferCoefficients(int gainKind, int selector, int floorType,
                                              TransferCoefficients previous = {});
// Whether the coefficients of every gain kind follow from these selectors
// alone, nothing of `previous` kept.
bool coefficientsFromSelectorsAlone(int roomStructure, int furnitureType, int floorType);

// How a gain series is run through the function: the 24 gains repeat for
// `days` days, Q[firstStep - 1] = startValue, Q is computed for k = firstStep
// up to the end of `resultDay` (k = 1 is hour 1 of day 1), and that day's 24
// values are the result. firstStep >= 3, resultDay <= days.
struct TransferRun {
    int days;
    int firstStep;
    double startValue;
    int resultDay;
};

// The runs of the cooling engine.
inline constexpr TransferRun glassRun{6, 3, 0.0, 6};       // window solar and conduction, skylight solar
inline constexpr TransferRun peopleRun{5, 3, 30.0, 4};     // start value 30.0, not 0
inline constexpr TransferRun lightingRun{6, 4, 0.0, 5};    // start value 0.8 × P × g: set it per row
inline constexpr TransferRun equipmentRun{6, 4, 0.0, 5};   // start value 0.5 × q_e: set it per row

HourlySeries RunRoomTransfer(const TransferCoefficients& c, const HourlySeries& x, const TransferRun& run);

}  // namespace qinglan
