/*
 * Turns one surface row, or the floor of a room, into a heat loss from area, U-value and the
 * difference between room and outdoor temperature, scaled by the additions. Walls and windows
 * depend on each other through the SurfaceIndex: windows are deducted from their wall, and walls
 * decide whether a window keeps its ratio addition. Nothing is stored here, so the functions can
 * be called in any order.
 */
#include "heating/envelope_losses.h"

#include "base/room_numbers.h"

namespace qinglan {

namespace {

double intermittent(const HeatInputs& in) { return 1 + in.additions.X_Time / 100; }

}  // namespace

double netWallArea(int64_t roomNo, const WallInput& wall, const SurfaceIndex& index) {
    return wall.grossArea() - index.windowArea(roomNo, wall.direction);
}

// The test amounts to windows covering at least half the wall: against 12 m², 5 m² fails (5 < 7)
// and 6 m² passes. A nonzero areaOverride is tested as well as width × height, and either can drop
// the addition. With no wall in that direction it stays.
bool keepsWindowToWallAddition(int64_t roomNo, const WindowInput& window, const SurfaceIndex& index) {
    double A_w = window.glazedArea();
    for (const WallExtent& wall : index.walls(roomNo, window.direction)) {
        if (wall.areaOverride != 0 && A_w < wall.areaOverride - A_w) return false;
        if (A_w < wall.width * wall.height - A_w) return false;
    }
    return true;
}

double twoWallAddition(int64_t roomNo, const HeatInputs& in, const SurfaceIndex& index) {
    return index.hasExternalWallsOnTwoSides(roomNo) ? in.additions.X_Wall_D : 0;
}

double wallLoss(const WallInput& wall, const RoomConditions& room, const HeatInputs& in, const SurfaceIndex& index) {
    const auto& a = in.additions;
    double beta_o = orientationCorrection(wall.direction, a).value_or(0);
    // Percentages are summed before multiplying, so 10, 5 and 5 give 1.2; the intermittent and
    // height factors then multiply that sum.
    double sum = 1 + beta_o / 100 + a.X_Wind / 100 + twoWallAddition(room.RoomNo, in, index) / 100;
    return netWallArea(room.RoomNo, wall, index) * wall.u * (room.t_n - in.site.tw) * sum * intermittent(in) *
           (1 + heightAddition(room.H_room));
}

WindowLoss windowLoss(const WindowInput& window, const RoomConditions& room, const HeatInputs& in,
                      const SurfaceIndex& index) {
    const auto& a = in.additions;
    double beta_o = orientationCorrection(window.direction, a).value_or(0);
    double beta_r = keepsWindowToWallAddition(room.RoomNo, window, index) ? a.X_Win_Wall : 0;
    double sum = 1 + beta_o / 100 + a.X_Wind / 100 + beta_r / 100 + twoWallAddition(room.RoomNo, in, index) / 100;
    WindowLoss loss;
    loss.transmission = window.width * window.height * window.winterU * (room.t_n - in.site.tw) * sum *
                        intermittent(in) * (1 + heightAddition(room.H_room)) * window.count;
    double n = in.n.of(window.direction).value_or(0);
    double b = jointExponent(window.type).value_or(0);
    // Computed whatever in.options.infiltration says; count is passed on rather than multiplied
    // here.
    loss.infiltration = infiltrationLoss(in.site, in.zOf(floorOf(room.RoomNo)), n, b, window.jointLength,
                                         window.count, room.t_n);
    return loss;
}

double roofLoss(const RoofInput& roof, const RoomConditions& room, const HeatInputs& in) {
    return roof.grossArea() * roof.u * (room.t_n - in.site.tw) * intermittent(in) * (1 + heightAddition(room.H_room));
}

double internalWallLoss(const InternalWallInput& wall, const RoomConditions& room, const HeatInputs& in) {
    // Unlike the other losses, this one takes no intermittent factor.
    return wall.width * wall.height * wall.u * (room.t_n - in.site.tw) * 0.7 * (1 + heightAddition(room.H_room));
}

double groundLoss(const RoomConditions& room, const HeatInputs& in) {
    return in.K_g * room.A_room * (room.t_n - in.site.tw) * intermittent(in) * (1 + heightAddition(room.H_room));
}

}  // namespace qinglan
