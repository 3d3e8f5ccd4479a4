/*
 * Splits a duration into hours, minutes and seconds in one place and lets each text function pick
 * the parts it prints, so clamping and rounding are the same for all of them.
 */
#include "game/features/TimeFormatScript.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

namespace {

struct Parts {
    int hours, minutes, seconds;
};

// About 31 700 years: far beyond any countdown, and safe from overflow in milliseconds.
constexpr double MaxSeconds = 1e12;

Parts Split(float seconds) {
    double s = double(seconds);
    // Written as a negation because every ordered comparison with NaN is false: a test for s <= 0
    // would let NaN through to the rounding.
    if (!(s > 0)) s = 0; // negative and NaN
    if (s > MaxSeconds) s = MaxSeconds;
    // std::llround rounds halves away from zero.
    const int64_t ms = std::llround(s * 1000.0);
    // The milliseconds are cut off after the rounding: 59.9996 s becomes 60000 ms and shows as a
    // full minute, while 59.9 s still shows 59 seconds.
    const int64_t whole = ms / 1000;
    // 90061 s is 25 h, 1 min and 1 s, which gives 1, 1, 1.
    return {int(whole / 3600 % 24), int(whole / 60 % 60), int(whole % 60)};
}

// A format with two fields leaves `c` unread, which printf allows.
std::string Format(const char* format, int a, int b, int c = 0) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

} // namespace

std::string TimeFormatScript::TimeHourWithOutAlphabetsStrinf(float seconds) {
    const Parts p = Split(seconds);
    return Format("%02d : %02d : %02d", p.hours, p.minutes, p.seconds);
}

std::string TimeFormatScript::TimeHourString(float seconds) {
    const Parts p = Split(seconds);
    return Format("%02dH : %02dM : %02dS", p.hours, p.minutes, p.seconds);
}

std::string TimeFormatScript::TimeMintsString(float seconds) {
    return TimeHourString(seconds);
}

std::string TimeFormatScript::TimeMintsAndSecondString(float seconds) {
    const Parts p = Split(seconds);
    return Format("%02dM : %02dS", p.minutes, p.seconds);
}

} // namespace game
