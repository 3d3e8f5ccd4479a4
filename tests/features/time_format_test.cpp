// The remaining-time texts, for the durations a countdown goes through.
#include <gtest/gtest.h>

#include "game/features/TimeFormatScript.h"

#include <limits>

using game::TimeFormatScript;

namespace {

// One duration with the exact text expected from each formatter. The lettered text is checked
// against two functions, so both have to give the same result for every row.
struct FormatCase {
    float seconds;
    const char* clock;   // TimeHourWithOutAlphabetsStrinf
    const char* lettered; // TimeHourString (and TimeMintsString)
    const char* minutes; // TimeMintsAndSecondString
};

// The value is rounded to the nearest millisecond before it is split, which is why 59.9996 and
// 59.9994 land on different sides of the minute. 3725 is 1 x 3600 + 2 x 60 + 5. 90000 is 25 hours,
// and one hour is left once the day is dropped. The last column leaves hours out too, so 3600
// reads as zero there.
const FormatCase kCases[] = {
    {0, "00 : 00 : 00", "00H : 00M : 00S", "00M : 00S"},
    {59, "00 : 00 : 59", "00H : 00M : 59S", "00M : 59S"},
    {59.9996f, "00 : 01 : 00", "00H : 01M : 00S", "01M : 00S"}, // rounded to 60.000
    {59.9994f, "00 : 00 : 59", "00H : 00M : 59S", "00M : 59S"}, // milliseconds dropped
    {3600, "01 : 00 : 00", "01H : 00M : 00S", "00M : 00S"},
    {3725, "01 : 02 : 05", "01H : 02M : 05S", "02M : 05S"},
    {86399, "23 : 59 : 59", "23H : 59M : 59S", "59M : 59S"},
    {90000, "01 : 00 : 00", "01H : 00M : 00S", "00M : 00S"}, // whole days are not shown
    {-5, "00 : 00 : 00", "00H : 00M : 00S", "00M : 00S"},    // a countdown that ran out
    {std::numeric_limits<float>::quiet_NaN(), "00 : 00 : 00", "00H : 00M : 00S", "00M : 00S"},
};

TEST(TimeFormat, RemainingTimesReadAsTheCountdownShowsThem) {
    for (const FormatCase& c : kCases) {
        // Names the duration in a failure message, since every row fails on the same source lines.
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeFormatScript::TimeHourWithOutAlphabetsStrinf(c.seconds), c.clock);
        EXPECT_EQ(TimeFormatScript::TimeHourString(c.seconds), c.lettered);
        EXPECT_EQ(TimeFormatScript::TimeMintsString(c.seconds), c.lettered);
        EXPECT_EQ(TimeFormatScript::TimeMintsAndSecondString(c.seconds), c.minutes);
    }
}

// The largest float is far beyond any 64-bit integer. Only the length is checked: 12 characters,
// as for three two-digit fields.
TEST(TimeFormat, HugeDurationsStayWellFormed) {
    const std::string text = TimeFormatScript::TimeHourWithOutAlphabetsStrinf(std::numeric_limits<float>::max());
    EXPECT_EQ(text.size(), std::string("00 : 00 : 00").size()) << text;
}

} // namespace
