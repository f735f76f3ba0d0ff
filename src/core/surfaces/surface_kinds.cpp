/*
 * Picks the typed view of a row by comparing its FaceNo with the faceNo of each alternative of
 * SurfaceInput, so a kind added to that variant is found here without a further case.
 */
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

// The alternative whose kind the row's FaceNo names.
template <class... Inputs>
SurfaceInput inputOfKind(const SurfaceRow& row, std::variant<std::monostate, Inputs...>*) {
    // Starts as std::monostate and stays so when no kind matches.
    SurfaceInput input;
    ((row.FaceNo == Inputs::faceNo ? void(input = inputOf<Inputs>(row)) : void()), ...);
    return input;
}

}  // namespace

// The null pointer is never read; its type alone lets the template deduce the kinds.
SurfaceInput inputOf(const SurfaceRow& row) { return inputOfKind(row, static_cast<SurfaceInput*>(nullptr)); }

bool facesDirection(int64_t faceNo) { return faceNo == WallInput::faceNo || faceNo == WindowInput::faceNo; }

bool takesFloorHeight(int64_t faceNo) {
    return faceNo == RoomInput::faceNo || faceNo == WallInput::faceNo || faceNo == InternalWallInput::faceNo;
}

}  // namespace qinglan
