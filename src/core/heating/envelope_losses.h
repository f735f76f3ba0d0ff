// The transmission and infiltration losses of kinds 1 to 4 and of the ground.
#pragma once

#include "heating/heat_inputs.h"
#include "heating/load_cal_row.h"
#include "surfaces/kinds/external_wall.h"
#include "surfaces/kinds/external_window.h"
#include "surfaces/kinds/internal_wall.h"
#include "surfaces/kinds/roof.h"
#include "surfaces/surface_index.h"

namespace qinglan {

// The gross area less the room's windows of the same direction.
double netWallArea(int64_t roomNo, const WallInput& wall, const SurfaceIndex& index);
// Whether the window-to-wall addition stays: no external wall of the room and
// direction has more area left beside this row's windows than they cover.
bool keepsWindowToWallAddition(int64_t roomNo, const WindowInput& window, const SurfaceIndex& index);
// X_Wall_D for a room with external walls on two or more sides, else 0 (percent).
double twoWallAddition(int64_t roomNo, const HeatInputs& in, const SurfaceIndex& index);

// Each surface is one of the room's; the caller has made sure the direction
// (and for a window the type) is one of the listed names.
double wallLoss(const WallInput& wall, const RoomConditions& room, const HeatInputs& in, const SurfaceIndex& index);
struct WindowLoss {
    double transmission = 0;  // Window
    double infiltration = 0;  // Window_L
};
WindowLoss windowLoss(const WindowInput& window, const RoomConditions& room, const HeatInputs& in,
                      const SurfaceIndex& index);
double roofLoss(const RoofInput& roof, const RoomConditions& room, const HeatInputs& in);
// Against the outdoor temperature with the factor 0.7; the adjacent-room temperature is not used.
double internalWallLoss(const InternalWallInput& wall, const RoomConditions& room, const HeatInputs& in);
// Through the ground of a first-floor room, with the coefficient of Form_K_ground.
double groundLoss(const RoomConditions& room, const HeatInputs& in);

}  // namespace qinglan
