/*
 * Checks calendar dates held as a count of 100-nanosecond ticks from 0001-01-01, and the clocks
 * that turn such counts into UTC or local time. Expected values are built with Civil, which gives
 * the tick count of a calendar date and time, and are compared with what DateTime computes, splits
 * into fields, prints or parses. The clock tests set an instant and an offset, then read both
 * sides: local time is UTC plus the offset. Each test makes its own values and clocks, so none
 * depends on another having run.
 */
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

#include "support/CivilTicks.h"

#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClock;

using namespace testsupport; // Civil, Hour, Minute

TEST(DateTimeCivil, KnownInstants) {
    EXPECT_EQ(Civil(1, 1, 1), 0);
    EXPECT_EQ(Civil(1970, 1, 1), 621'355'968'000'000'000LL);
    // Civil counts whole seconds here, so the last valid tick is one second minus one tick further
    // on, at 23:59:59.9999999.
    EXPECT_EQ(Civil(9999, 12, 31, 23, 59, 59) + DateTime::TicksPerSecond - 1, DateTime::MaxTicks);
    // Leap days: 2000 is a leap year, 1900 and 2100 are not.
    EXPECT_EQ(Civil(2000, 3, 1) - Civil(2000, 2, 28), 2 * DateTime::TicksPerDay);
    EXPECT_EQ(Civil(1900, 3, 1) - Civil(1900, 2, 28), DateTime::TicksPerDay);
    EXPECT_EQ(Civil(2100, 3, 1) - Civil(2100, 2, 28), DateTime::TicksPerDay);

    // The extra 1234567 ticks are 0.1234567 s, less than a second, so they must show up in
    // TicksOfSecond and carry into no other field.
    const DateTime t{Civil(2024, 2, 29, 13, 45, 7) + 1234567, DateTimeKind::Local};
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t.TicksOfSecond(), 1234567);
    EXPECT_EQ(t.Date(), (DateTime{Civil(2024, 2, 29), DateTimeKind::Local}));
}

// Every 7th day over the whole range (steps of 7 visit every day of the month and every
// month over the years) converts back to the same date.
TEST(DateTimeCivil, DaysRoundTripOverWholeRange) {
    // The division drops the time of day, giving day index 3652058. Multiples of 7 end at 3652054,
    // so the loop misses the final day and the checks after it cover that one.
    const int64_t lastDay = DateTime::MaxTicks / DateTime::TicksPerDay;
    for (int64_t day = 0; day <= lastDay; day += 7) {
        const DateTime t{day * DateTime::TicksPerDay};
        ASSERT_EQ(Civil(t.Year(), t.Month(), t.Day()), t.ticks) << "day " << day;
    }
    const DateTime last{DateTime::MaxTicks};
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
}

TEST(DateTimeIso, FormatsSevenFractionDigits) {
    EXPECT_EQ(DateTime{0}.ToIsoString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime{DateTime::MaxTicks}.ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime{Civil(2026, 3, 9, 8, 5, 4) + 50}.ToIsoString(), "2026-03-09T08:05:04.0000050");
}

TEST(DateTimeIso, ParsesValidTexts) {
    struct Case {
        const char* text;
        int64_t ticks;
    };
    // Fraction digits count from the left as tenths, hundredths and so on, so .5 is 5'000'000
    // ticks while .0000001 is a single one.
    const Case cases[] = {
        {"2026-03-09T08:05:04", Civil(2026, 3, 9, 8, 5, 4)},
        {"2026-03-09T08:05:04.5", Civil(2026, 3, 9, 8, 5, 4) + 5'000'000},
        {"2026-03-09T08:05:04.0000001", Civil(2026, 3, 9, 8, 5, 4) + 1},
        {"2024-02-29T23:59:59.1234567", Civil(2024, 2, 29, 23, 59, 59) + 1'234'567},
        {"0001-01-01T00:00:00", 0},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxTicks},
    };
    for (const Case& c : cases) {
        DateTime out;
        ASSERT_TRUE(DateTime::ParseIso(c.text, out, DateTimeKind::Local)) << c.text;
        EXPECT_EQ(out.ticks, c.ticks) << c.text;
        EXPECT_EQ(out.kind, DateTimeKind::Local);
        // Feeds the parser its own output. The text is complete before the call starts, so out can
        // serve as both source and target.
        EXPECT_EQ(DateTime::ParseIso(out.ToIsoString(), out, DateTimeKind::Local), true);
        EXPECT_EQ(out.ticks, c.ticks);
    }
}

TEST(DateTimeIso, RejectsInvalidTextsAndLeavesOutputAlone) {
    // Grouped by rule: missing or badly separated parts, a fraction of no digits or more than
    // seven, zone suffixes, stray or missing characters, fields out of range, and days their month
    // lacks, such as 29 February in 2026 and 2100.
    const char* cases[] = {
        "",
        "2026-03-09",
        "2026-03-09 08:05:04",
        "2026-03-09T08:05:04.",
        "2026-03-09T08:05:04.12345678",
        "2026-03-09T08:05:04Z",
        "2026-03-09T08:05:04+01:00",
        " 2026-03-09T08:05:04",
        "2026-3-09T08:05:04",
        "0000-12-31T00:00:00",
        "2026-00-01T00:00:00",
        "2026-13-01T00:00:00",
        "2026-02-29T00:00:00",
        "2100-02-29T00:00:00",
        "2026-04-31T00:00:00",
        "2026-01-01T24:00:00",
        "2026-01-01T00:60:00",
        "2026-01-01T00:00:60",
        "2026-01-01T00:00:0a",
        "2026-01-01T00:00:00.1a",
    };
    for (const char* text : cases) {
        // Starts from a value that no case spells, so a parser that fills fields before it finds
        // the error is caught.
        DateTime out{42, DateTimeKind::Utc};
        EXPECT_FALSE(DateTime::ParseIso(text, out)) << text;
        EXPECT_EQ(out, (DateTime{42, DateTimeKind::Utc})) << text;
    }
}

TEST(DateTimeArithmetic, AddSecondsRoundsToTicksAndClampsToRange) {
    const DateTime t{Civil(2026, 1, 1), DateTimeKind::Local};
    EXPECT_EQ(t.AddSeconds(1.5).ticks, t.ticks + 15'000'000);
    EXPECT_EQ(t.AddSeconds(-86400).ticks, Civil(2025, 12, 31));
    EXPECT_EQ(t.AddSeconds(0.00000005).ticks, t.ticks + 1); // half a tick rounds away
    EXPECT_EQ(t.AddSeconds(1.5).kind, DateTimeKind::Local);
    EXPECT_EQ(t.AddSeconds(-1e12).ticks, 0);
    // 1e12 seconds are 1e19 ticks, more than int64_t can hold (about 9.22e18), so the limit cannot
    // be applied to an already converted tick count.
    EXPECT_EQ(t.AddSeconds(1e12).ticks, DateTime::MaxTicks);
    EXPECT_DOUBLE_EQ(t.AddSeconds(90).SecondsSince(t), 90.0);
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddSeconds(0.25)), -0.25);
}

TEST(ManualClockTest, FixedOffsetMovesOnlyWhenTold) {
    ManualClock clock(Civil(2026, 5, 1, 12));
    EXPECT_EQ(clock.UtcNow(), (DateTime{Civil(2026, 5, 1, 12), DateTimeKind::Utc}));
    EXPECT_EQ(clock.Now(), (DateTime{Civil(2026, 5, 1, 12), DateTimeKind::Local}));

    clock.SetFixedOffsetMinutes(-330);
    // The offset is added to UTC, so -330 minutes turn 12:00 into 06:30.
    EXPECT_EQ(clock.Now().ticks, Civil(2026, 5, 1, 6, 30));
    clock.AdvanceSeconds(3600.25);
    EXPECT_EQ(clock.Now().ticks, Civil(2026, 5, 1, 7, 30) + 2'500'000);

    clock.SetLocal(DateTime{Civil(2026, 12, 31, 23, 59, 59), DateTimeKind::Local});
    // Setting local time moves the UTC instant by the offset reversed: 23:59:59 plus 5 h 30 min
    // passes midnight into 2027.
    EXPECT_EQ(clock.UtcNowTicks(), Civil(2027, 1, 1, 5, 29, 59));
    EXPECT_EQ(clock.Now().ticks, Civil(2026, 12, 31, 23, 59, 59));
}

TEST(ManualClockTest, ConvertsByKind) {
    ManualClock clock;
    clock.SetFixedOffsetMinutes(120);
    const DateTime utc{Civil(2026, 6, 1, 10), DateTimeKind::Utc};
    const DateTime local{Civil(2026, 6, 1, 12), DateTimeKind::Local};
    EXPECT_EQ(clock.ToLocal(utc), local);
    EXPECT_EQ(clock.ToUtc(local), utc);
    // Values already of the target kind pass through; unspecified ones are taken as the
    // other kind.
    EXPECT_EQ(clock.ToLocal(local), local);
    EXPECT_EQ(clock.ToUtc(utc), utc);
    EXPECT_EQ(clock.ToLocal(DateTime{utc.ticks}), local);
    EXPECT_EQ(clock.ToUtc(DateTime{local.ticks}), utc);
    // Results stay inside the valid range.
    EXPECT_EQ(clock.ToLocal(DateTime{DateTime::MaxTicks, DateTimeKind::Utc}).ticks, DateTime::MaxTicks);
    EXPECT_EQ(clock.ToUtc(DateTime{0, DateTimeKind::Local}).ticks, 0);
}

// A clock given no zone rules knows only fixed offsets: it refuses a named zone rather
// than read it silently as UTC, and the system clock without rules reads UTC.
TEST(ManualClockTest, WithoutZoneRulesANamedZoneIsRefused) {
    ManualClock clock;
    EXPECT_THROW(clock.SetZone("Europe/Berlin"), std::invalid_argument);
    clock.SetZone("UTC");
    EXPECT_EQ(clock.UtcOffsetAtUtc(Civil(2026, 7, 1)), 0);
    const engine::SystemClock system;
    EXPECT_EQ(system.UtcOffsetAtUtc(Civil(2026, 7, 1)), 0);
    EXPECT_EQ(system.UtcOffsetAtLocal(Civil(2026, 7, 1)), 0);
}
