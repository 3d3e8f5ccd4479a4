#pragma once
#include "engine/services/DateTime.h"

namespace platform {

// The time-zone rules of this system: the process's own zone (TZ, else the system's
// setting) and the named zones of the zone database (TZDIR, else /usr/share/zoneinfo),
// read through the C library. Stateless; one may serve any number of clocks.
// Main thread only: a named zone is read by setting TZ for the moment of the call, and
// TZ and tzset are process-wide; the process's TZ is put back after every call.
class OsTimeZones final : public engine::ITimeZones {
public:
    int64_t OffsetAtUtc(const std::string& zone, int64_t utcTicks) const override;
    // POSIX rule texts ("EST5EDT,M3.2.0,M11.1.0") are accepted as they are; a name must
    // be a file of the zone database, and may not climb out of it ("..").
    std::string CheckZone(const std::string& zone) const override;
};

} // namespace platform
