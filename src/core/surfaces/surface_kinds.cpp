#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

template <class... Inputs>
SurfaceInput inputOfKind(const SurfaceRow& row, std::variant<std::monostate, Inputs...>*) {
    SurfaceInput input;
    ((row.FaceNo == Inputs::faceNo ? void(input = inputOf<Inputs>(row)) : void()), ...);
    return input;
}

}  // namespace

SurfaceInput inputOf(const SurfaceRow& row) { return inputOfKind(row, static_cast<SurfaceInput*>(nullptr)); }

}  // namespace qinglan
