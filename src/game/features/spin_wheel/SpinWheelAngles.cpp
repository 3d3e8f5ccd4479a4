/*
 * Stateless angle arithmetic for the wheel: one function gives the turn to a sector, the other
 * reads the sector back from an angle.
 */
#include "game/features/spin_wheel/SpinWheelAngles.h"

#include <cmath>

namespace game::spin_wheel {

float AngleToNextSector(int current, int next, int count, float sectorAngle, float dir) {
    if (current < next) return dir * float(next - current) * sectorAngle;
    // With 8 sectors of 45 degrees and dir +1, going from 6 to 1 gives (8 - 5) * 45 = 135.
    return (float(count) - dir * float(current - next)) * sectorAngle;
}

int SectorUnderPointer(float wheelAngle, int count) {
    if (count <= 0) return 0;
    const double sector = 360.0 / count;
    double a = std::fmod(double(wheelAngle), 360.0);
    if (a < 0) a += 360;
    // Rounding can reach count itself: 350 degrees over 8 sectors rounds to 8, which the remainder
    // turns into sector 0.
    return int(std::lround(a / sector)) % count;
}

} // namespace game::spin_wheel
