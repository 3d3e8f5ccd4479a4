// The system's zone rules as the clocks read them: named zones of the zone database
// across daylight-saving changes, the process's own zone (TZ), and names refused.
#include "platform/os/OsTimeZones.h"

#include <gtest/gtest.h>

#include "support/CivilTicks.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClock;

using namespace testsupport; // Civil, Hour, Minute

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTz {
public:
    explicit ScopedTz(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTz() {
        if (m_old) {
            setenv("TZ", m_old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

const platform::OsTimeZones Zones;

} // namespace

// Offsets of named zones, including the hours around daylight-saving changes: a time in
// a spring-forward gap or a fall-back overlap reads with the standard offset.
TEST(ManualClockTest, NamedZonesFollowTheZoneDatabase) {
    struct Case {
        const char* zone;
        int64_t utc;           // an instant
        int64_t offsetAtUtc;   // the zone's offset then
        int64_t local;         // a wall-clock time
        int64_t offsetAtLocal; // the offset used for it
    };
    const Case cases[] = {
        {"Europe/Berlin", Civil(2026, 1, 15, 12), 1 * Hour, Civil(2026, 1, 15, 12), 1 * Hour},
        {"Europe/Berlin", Civil(2026, 7, 15, 12), 2 * Hour, Civil(2026, 7, 15, 12), 2 * Hour},
        // 2026-03-29 01:00 UTC: clocks go from 02:00 to 03:00.
        {"Europe/Berlin", Civil(2026, 3, 29, 0, 59, 59), 1 * Hour, Civil(2026, 3, 29, 2, 30), 1 * Hour},
        {"Europe/Berlin", Civil(2026, 3, 29, 1), 2 * Hour, Civil(2026, 3, 29, 3), 2 * Hour},
        // 2026-10-25 01:00 UTC: clocks go from 03:00 back to 02:00.
        {"Europe/Berlin", Civil(2026, 10, 25, 0, 59, 59), 2 * Hour, Civil(2026, 10, 25, 2, 30), 1 * Hour},
        {"Europe/Berlin", Civil(2026, 10, 25, 1), 1 * Hour, Civil(2026, 10, 25, 1, 59), 2 * Hour},
        {"America/New_York", Civil(2026, 3, 8, 7), -4 * Hour, Civil(2026, 3, 8, 2, 30), -5 * Hour},
        {"America/New_York", Civil(2026, 11, 1, 5, 59), -4 * Hour, Civil(2026, 11, 1, 1, 30), -5 * Hour},
        // The southern hemisphere saves daylight in January.
        {"Australia/Sydney", Civil(2026, 1, 10), 11 * Hour, Civil(2026, 4, 5, 2, 30), 10 * Hour},
        {"Asia/Kolkata", Civil(2026, 6, 1), 5 * Hour + 30 * Minute, Civil(2026, 6, 1), 5 * Hour + 30 * Minute},
        {"UTC", Civil(2026, 6, 1), 0, Civil(2026, 6, 1), 0},
    };
    for (const Case& c : cases) {
        ManualClock clock(c.utc, &Zones);
        clock.SetZone(c.zone);
        EXPECT_EQ(clock.UtcOffsetAtUtc(c.utc), c.offsetAtUtc) << c.zone << " " << DateTime{c.utc}.ToIsoString();
        EXPECT_EQ(clock.UtcOffsetAtLocal(c.local), c.offsetAtLocal) << c.zone << " " << DateTime{c.local}.ToIsoString();
        EXPECT_EQ(clock.Now().ticks, c.utc + c.offsetAtUtc);
    }
}

TEST(ManualClockTest, CrossesADaylightSavingChange) {
    ManualClock clock(&Zones);
    clock.SetZone("Europe/Berlin");
    clock.SetLocal(DateTime{Civil(2026, 3, 29, 1, 30), DateTimeKind::Local});
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(clock.Now().ticks, Civil(2026, 3, 29, 3, 30)); // an hour of wall time skipped
    clock.SetLocal(DateTime{Civil(2026, 10, 25, 1, 30), DateTimeKind::Local});
    clock.AdvanceSeconds(2 * 3600);
    EXPECT_EQ(clock.Now().ticks, Civil(2026, 10, 25, 2, 30)); // an hour of wall time repeated
}

TEST(ManualClockTest, NamedZoneLeavesProcessTimeZoneAlone) {
    ScopedTz tz("America/New_York");
    ManualClock clock(&Zones);
    clock.SetZone("Asia/Tokyo");
    EXPECT_EQ(clock.UtcOffsetAtUtc(Civil(2026, 1, 1)), 9 * Hour);
    EXPECT_STREQ(std::getenv("TZ"), "America/New_York");
    engine::SystemClock system(Zones);
    EXPECT_EQ(system.UtcOffsetAtUtc(Civil(2026, 1, 1)), -5 * Hour);
}

TEST(ManualClockTest, UnknownZoneIsRefused) {
    ManualClock clock(&Zones);
    EXPECT_THROW(clock.SetZone("Mars/Olympus_Mons"), std::invalid_argument);
    EXPECT_THROW(clock.SetZone("../../etc/passwd"), std::invalid_argument);
    clock.SetZone("EST5EDT,M3.2.0,M11.1.0"); // a POSIX rule needs no database entry
    EXPECT_EQ(clock.UtcOffsetAtUtc(Civil(2026, 7, 1)), -4 * Hour);
}

TEST(SystemClockTest, FollowsTheProcessTimeZone) {
    engine::SystemClock system(Zones);
    {
        ScopedTz tz("Europe/Berlin");
        ManualClock berlin(&Zones);
        berlin.SetZone("Europe/Berlin");
        for (int64_t t : {Civil(1900, 1, 1), Civil(1960, 6, 1), Civil(2026, 3, 29, 1), Civil(2026, 10, 25, 0, 59),
                          Civil(2200, 7, 1)}) {
            EXPECT_EQ(system.UtcOffsetAtUtc(t), berlin.UtcOffsetAtUtc(t)) << DateTime{t}.ToIsoString();
            EXPECT_EQ(system.UtcOffsetAtLocal(t), berlin.UtcOffsetAtLocal(t)) << DateTime{t}.ToIsoString();
        }
        EXPECT_EQ(system.UtcOffsetAtLocal(Civil(2026, 10, 25, 2, 30)), 1 * Hour);
    }
    {
        ScopedTz tz("UTC");
        EXPECT_EQ(system.UtcOffsetAtUtc(Civil(2026, 7, 1)), 0);
    }
    // The current instant agrees with the C library's clock to the second.
    const int64_t before = std::time(nullptr);
    const int64_t now = (system.UtcNowTicks() - Civil(1970, 1, 1)) / DateTime::TicksPerSecond;
    const int64_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}
