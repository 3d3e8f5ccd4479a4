#pragma once

// The spin wheel's geometry, in degrees, positive counter-clockwise. Sector i sits i
// sectors clockwise from the pointer on the unrotated wheel, so turning the wheel by
// (n - c) sectors' angle brings sector n under the pointer in place of sector c.
namespace game::spin_wheel {

// The turn (before whole extra turns) from sector `current` to sector `next` of `count`
// sectors of `sectorAngle` degrees each; `dir` is +1 counter-clockwise, -1 clockwise.
// Always congruent to (next - current) * sectorAngle modulo 360.
float AngleToNextSector(int current, int next, int count, float sectorAngle, float dir);

// The sector under the pointer when the wheel stands at `wheelAngle` degrees.
int SectorUnderPointer(float wheelAngle, int count);

} // namespace game::spin_wheel
