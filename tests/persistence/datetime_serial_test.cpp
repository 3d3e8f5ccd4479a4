#include <gtest/gtest.h>

#include <string>

#include "game/persistence/SaveEncoding.h"
#include "platform/os/OsTimeZones.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClock;
using game::SaveEncoding;

namespace {

constexpr int64_t Hour = DateTime::TicksPerSecond * 3600;
constexpr int64_t Ceiling = int64_t(1) << 62;
constexpr uint64_t LocalBit = uint64_t(1) << 63;

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Local);
}

const platform::OsTimeZones Zones;

ManualClock InZone(const char* zone) {
    ManualClock clock(&Zones);
    clock.SetZone(zone);
    return clock;
}

ManualClock AtOffset(int minutes) {
    ManualClock clock;
    clock.SetFixedOffsetMinutes(minutes);
    return clock;
}

} // namespace

TEST(DateTimeSerial, KindBitsAndTicks) {
    const ManualClock utc;
    const int64_t t = DateTime::FromCivil(2026, 1, 1).ticks;
    EXPECT_EQ(SaveEncoding::ToSerial({t, DateTimeKind::Unspecified}, utc), t);
    EXPECT_EQ(SaveEncoding::ToSerial({t, DateTimeKind::Utc}, utc), t | Ceiling);
    EXPECT_EQ(uint64_t(SaveEncoding::ToSerial({t, DateTimeKind::Local}, utc)), uint64_t(t) | LocalBit);
    // The stored texts: plain decimal, a local value always negative.
    EXPECT_EQ(SaveEncoding::EncodeDateTime({t, DateTimeKind::Unspecified}, utc), "639028224000000000");
    EXPECT_EQ(SaveEncoding::EncodeDateTime({t, DateTimeKind::Local}, utc), "-8584343812854775808");
    // A local value keeps the UTC instant: 12:00 in Berlin's winter is 11:00 UTC.
    const ManualClock berlin = InZone("Europe/Berlin");
    EXPECT_EQ(uint64_t(SaveEncoding::ToSerial(Local(2026, 1, 1, 12), berlin)),
              uint64_t(Local(2026, 1, 1, 11).ticks) | LocalBit);
}

TEST(DateTimeSerial, LocalValuesRoundTripInManyZones) {
    const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Sydney",
                           "Pacific/Chatham", "America/St_Johns", "Pacific/Kiritimati", "Pacific/Pago_Pago"};
    for (const char* zone : zones) {
        const ManualClock clock = InZone(zone);
        // Through 2026 (daylight-saving changes included) in steps of 19 hours 13 minutes
        // and a few ticks, so every time of day is visited.
        for (int64_t t = Local(2026, 1, 1).ticks; t < Local(2027, 1, 1).ticks; t += 19 * Hour + 13 * 600'000'000LL + 7) {
            const DateTime value{t, DateTimeKind::Local};
            const int64_t offset = clock.UtcOffsetAtLocal(t);
            // Times in a spring-forward gap do not exist on the wall clock; they are
            // checked separately below.
            if (clock.UtcOffsetAtUtc(t - offset) != offset) continue;
            const std::string text = SaveEncoding::EncodeDateTime(value, clock);
            ASSERT_EQ(text[0], '-') << zone;
            ASSERT_EQ(SaveEncoding::DecodeDateTime(text, clock), value) << zone << " " << value.ToIsoString();
        }
    }
}

TEST(DateTimeSerial, AcrossDaylightSavingChanges) {
    const ManualClock berlin = InZone("Europe/Berlin");
    // In the fall-back hour both readings exist; the standard one is kept and read back.
    const DateTime overlap = Local(2026, 10, 25, 2, 30);
    EXPECT_EQ(SaveEncoding::FromSerial(SaveEncoding::ToSerial(overlap, berlin), berlin), overlap);
    EXPECT_EQ(uint64_t(SaveEncoding::ToSerial(overlap, berlin)), uint64_t(Local(2026, 10, 25, 1, 30).ticks) | LocalBit);
    // A time in the spring-forward gap is taken with the standard offset and reads back
    // as the wall-clock time of that instant.
    const auto gap = SaveEncoding::FromSerial(SaveEncoding::ToSerial(Local(2026, 3, 29, 2, 30), berlin), berlin);
    EXPECT_EQ(gap, Local(2026, 3, 29, 3, 30));
    // A winter time read in summer keeps its winter offset: the offset of the instant
    // counts, not the clock's current one.
    ManualClock summer = InZone("Europe/Berlin");
    summer.SetLocal(Local(2026, 7, 1, 12));
    const DateTime winter = Local(2026, 1, 10, 8);
    EXPECT_EQ(SaveEncoding::FromSerial(SaveEncoding::ToSerial(winter, summer), summer), winter);
}

TEST(DateTimeSerial, StoredInOneZoneReadInAnotherIsTheSameInstant) {
    struct Case {
        const char* writeZone;
        DateTime written;
        const char* readZone;
        DateTime read;
    };
    const Case cases[] = {
        {"Europe/Berlin", Local(2026, 1, 10, 12), "America/New_York", Local(2026, 1, 10, 6)},
        {"Europe/Berlin", Local(2026, 7, 10, 12), "America/New_York", Local(2026, 7, 10, 6)},
        {"Asia/Tokyo", Local(2026, 1, 1, 8), "America/Los_Angeles", Local(2025, 12, 31, 15)},
        {"Australia/Sydney", Local(2026, 1, 1, 0, 30), "UTC", Local(2025, 12, 31, 13, 30)},
        {"Asia/Kolkata", Local(2026, 3, 1, 12), "Pacific/Chatham", Local(2026, 3, 1, 20, 15)},
    };
    for (const Case& c : cases) {
        const std::string text = SaveEncoding::EncodeDateTime(c.written, InZone(c.writeZone));
        EXPECT_EQ(SaveEncoding::DecodeDateTime(text, InZone(c.readZone)), c.read) << c.writeZone << " -> " << c.readZone;
    }
}

TEST(DateTimeSerial, NearTheEndsOfTheRange) {
    // East of UTC just after 0001-01-01 00:00 local: the UTC instant is negative and
    // is kept as 2^62 plus it.
    const ManualClock east = AtOffset(5 * 60);
    const DateTime first = Local(1, 1, 1, 1);
    const int64_t serial = SaveEncoding::ToSerial(first, east);
    EXPECT_EQ(uint64_t(serial), uint64_t(Ceiling - 4 * Hour) | LocalBit);
    EXPECT_EQ(SaveEncoding::FromSerial(serial, east), first);
    EXPECT_EQ(SaveEncoding::DecodeDateTime(SaveEncoding::EncodeDateTime({0, DateTimeKind::Local}, east), east),
              (DateTime{0, DateTimeKind::Local}));
    // Read where the offset is smaller, the result falls before the range and wraps by a day.
    EXPECT_EQ(SaveEncoding::FromSerial(serial, AtOffset(0)), Local(1, 1, 1, 20));

    // West of UTC at the last tick: the UTC instant lies past the range and is kept as it is.
    const ManualClock west = AtOffset(-5 * 60);
    const DateTime last{DateTime::MaxTicks, DateTimeKind::Local};
    EXPECT_EQ(SaveEncoding::FromSerial(SaveEncoding::ToSerial(last, west), west), last);
    EXPECT_EQ(SaveEncoding::FromSerial(SaveEncoding::ToSerial(last, AtOffset(14 * 60)), AtOffset(14 * 60)), last);
    // Read further east, it would land after 9999-12-31: refused, not wrapped.
    EXPECT_EQ(SaveEncoding::FromSerial(SaveEncoding::ToSerial(last, west), AtOffset(0)), std::nullopt);

    const ManualClock utc;
    EXPECT_EQ(SaveEncoding::FromSerial(DateTime::MaxTicks, utc), (DateTime{DateTime::MaxTicks}));
    EXPECT_EQ(SaveEncoding::FromSerial(int64_t(uint64_t(DateTime::MaxTicks) | uint64_t(Ceiling)), utc),
              (DateTime{DateTime::MaxTicks, DateTimeKind::Utc}));
}

TEST(DateTimeSerial, RefusesTextsAndFormsThatNameNoDate) {
    const ManualClock clock = InZone("Europe/Berlin");
    const std::string texts[] = {"",   "-",   "+5",   " 5",  "5 ",  "12:30", "0x10", "1e9",
                                 "--1", "9223372036854775808", "-9223372036854775809", "5.0"};
    for (const std::string& t : texts) EXPECT_EQ(SaveEncoding::DecodeDateTime(t, clock), std::nullopt) << t;
    // Ticks past 9999-12-31 for the unspecified and UTC kinds, and the unused kind 11.
    EXPECT_EQ(SaveEncoding::FromSerial(DateTime::MaxTicks + 1, clock), std::nullopt);
    EXPECT_EQ(SaveEncoding::FromSerial(int64_t(uint64_t(DateTime::MaxTicks + 1) | uint64_t(Ceiling)), clock), std::nullopt);
    EXPECT_EQ(SaveEncoding::FromSerial(-1, clock), std::nullopt);
    EXPECT_EQ(SaveEncoding::FromSerial(int64_t(uint64_t(3) << 62), clock), std::nullopt);
    // Extremes that are valid.
    EXPECT_EQ(SaveEncoding::DecodeDateTime("0", clock), (DateTime{0}));
    EXPECT_EQ(SaveEncoding::DecodeDateTime("-9223372036854775808", clock), SaveEncoding::FromSerial(int64_t(LocalBit), clock));
}
