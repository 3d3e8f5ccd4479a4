#pragma once
// Tick counts of calendar times, for the tests of the clocks and the date-time encodings.
#include "engine/services/DateTime.h"

namespace testsupport {

inline constexpr int64_t Hour = engine::DateTime::TicksPerSecond * 3600;
inline constexpr int64_t Minute = engine::DateTime::TicksPerSecond * 60;

inline int64_t Civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime::FromCivil(y, mo, d, h, mi, s).ticks;
}

} // namespace testsupport
