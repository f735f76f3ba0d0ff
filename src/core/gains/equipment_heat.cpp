#include "gains/equipment_heat.h"

namespace qinglan {

std::optional<double> equipmentHeat(std::string_view type, double P, const SystemRecord& sys) {
    const double n1 = sys.EquipSimultaneity, n2 = sys.EquipUtilisation, n3 = sys.EquipPowerRatio,
                 n4 = sys.EquipVentFactor, cIn = sys.EquipInputFactor, eta = sys.MotorEfficiency;
    if (type == "电热设备") return P * n1 * n2 * n3 * n4;
    switch (sys.EquipPlacement) {
        case 1: return P * n1 * cIn;                // motor and machine in the room
        case 2: return P * n1 * cIn * (1 - eta);    // only the motor in the room
        case 3: return P * n1 * cIn * eta;          // only the machine in the room
        default: return std::nullopt;
    }
}

}  // namespace qinglan
