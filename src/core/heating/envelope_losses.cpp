#include "heating/envelope_losses.h"

#include "base/room_numbers.h"

namespace qinglan {

namespace {

double grossArea(const SurfaceRow& s) { return s.K4 != 0 ? s.K4 : s.Width * s.Height; }

double intermittent(const HeatInputs& in) { return 1 + in.additions.X_Time / 100; }

}  // namespace

double netWallArea(const SurfaceRow& wall, const SurfaceIndex& index) {
    return grossArea(wall) - index.windowArea(wall.RoomNo, wall.Direction);
}

bool keepsWindowToWallAddition(const SurfaceRow& window, const SurfaceIndex& index) {
    double A_w = window.Width * window.Height * window.K1;
    for (const SurfaceRow* wall : index.walls(window.RoomNo, window.Direction)) {
        if (wall->K4 != 0 && A_w < wall->K4 - A_w) return false;
        if (A_w < wall->Width * wall->Height - A_w) return false;
    }
    return true;
}

double twoWallAddition(int64_t roomNo, const HeatInputs& in, const SurfaceIndex& index) {
    return index.hasExternalWallsOnTwoSides(roomNo) ? in.additions.X_Wall_D : 0;
}

double wallLoss(const SurfaceRow& wall, const RoomConditions& room, const HeatInputs& in, const SurfaceIndex& index) {
    const auto& a = in.additions;
    double beta_o = orientationCorrection(wall.Direction, a).value_or(0);
    double sum = 1 + beta_o / 100 + a.X_Wind / 100 + twoWallAddition(wall.RoomNo, in, index) / 100;
    return netWallArea(wall, index) * wall.K * (room.t_n - in.site.tw) * sum * intermittent(in) *
           (1 + heightAddition(room.H_room));
}

WindowLoss windowLoss(const SurfaceRow& window, const RoomConditions& room, const HeatInputs& in,
                      const SurfaceIndex& index) {
    const auto& a = in.additions;
    double beta_o = orientationCorrection(window.Direction, a).value_or(0);
    double beta_r = keepsWindowToWallAddition(window, index) ? a.X_Win_Wall : 0;
    double sum = 1 + beta_o / 100 + a.X_Wind / 100 + beta_r / 100 + twoWallAddition(window.RoomNo, in, index) / 100;
    WindowLoss loss;
    loss.transmission = window.Width * window.Height * window.K2 * (room.t_n - in.site.tw) * sum * intermittent(in) *
                        (1 + heightAddition(room.H_room)) * window.K1;
    double n = in.n.of(window.Direction).value_or(0);
    double b = jointExponent(window.Type1).value_or(0);
    loss.infiltration = infiltrationLoss(in.site, in.zOf(floorOf(window.RoomNo)), n, b, window.K3, window.K1, room.t_n);
    return loss;
}

double roofLoss(const SurfaceRow& roof, const RoomConditions& room, const HeatInputs& in) {
    return grossArea(roof) * roof.K * (room.t_n - in.site.tw) * intermittent(in) * (1 + heightAddition(room.H_room));
}

double internalWallLoss(const SurfaceRow& wall, const RoomConditions& room, const HeatInputs& in) {
    return wall.Width * wall.Height * wall.K * (room.t_n - in.site.tw) * 0.7 * (1 + heightAddition(room.H_room));
}

double groundLoss(const RoomConditions& room, const HeatInputs& in) {
    return in.K_g * room.A_room * (room.t_n - in.site.tw) * intermittent(in) * (1 + heightAddition(room.H_room));
}

}  // namespace qinglan
