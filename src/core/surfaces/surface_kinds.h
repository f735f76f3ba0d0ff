// Every row of the surfaces table seen as its kind: what Width, Height, K,
// Direction, K1 to K4 and Type1 to Type4 mean is written once per kind in
// surfaces/kinds/, one file each.
#pragma once

#include <variant>

#include "surfaces/kinds/equipment.h"
#include "surfaces/kinds/external_wall.h"
#include "surfaces/kinds/external_window.h"
#include "surfaces/kinds/internal_wall.h"
#include "surfaces/kinds/lighting.h"
#include "surfaces/kinds/other_load.h"
#include "surfaces/kinds/people.h"
#include "surfaces/kinds/roof.h"
#include "surfaces/kinds/room_row.h"
#include "surfaces/kinds/skylight.h"
#include "surfaces/kinds/water_surface.h"

namespace qinglan {

// std::monostate: a FaceNo that is no kind.
using SurfaceInput = std::variant<std::monostate, RoomInput, WallInput, WindowInput, RoofInput, InternalWallInput,
                                  SkylightInput, PeopleInput, LightingInput, EquipmentInput, OtherLoadInput,
                                  WaterInput>;

// The row read as the kind its FaceNo names.
SurfaceInput inputOf(const SurfaceRow& row);

// External walls and windows face one of the eight directions, held in the same column.
bool facesDirection(int64_t faceNo);
inline constexpr std::string_view facingColumn = columnOf(&WallInput::direction);
static_assert(columnOf(&WindowInput::direction) == facingColumn);

// The room row, external walls and internal walls are as high as their floor, held in the same column.
bool takesFloorHeight(int64_t faceNo);
inline constexpr std::string_view floorHeightColumn = columnOf(&RoomInput::height);
static_assert(columnOf(&WallInput::height) == floorHeightColumn &&
              columnOf(&InternalWallInput::height) == floorHeightColumn);

}  // namespace qinglan
