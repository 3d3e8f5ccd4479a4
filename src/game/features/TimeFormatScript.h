#pragma once
#include <string>

namespace game {

// The texts in which the game shows a remaining time, from a duration in seconds. The
// duration is rounded to the nearest millisecond; hours are shown modulo 24 (whole days
// are dropped), minutes 0..59 and whole seconds 0..59, each with at least two digits.
//
// A remaining time below zero (or not a number) is shown as zero: a countdown that has
// run out reads 00 : 00 : 00, never a negative clock.
class TimeFormatScript {
public:
    // "01 : 02 : 05" for 3725 s.
    static std::string TimeHourWithOutAlphabetsStrinf(float seconds);
    // "01H : 02M : 05S".
    static std::string TimeHourString(float seconds);
    // The same text as TimeHourString.
    static std::string TimeMintsString(float seconds);
    // "02M : 05S" (hours not shown).
    static std::string TimeMintsAndSecondString(float seconds);
};

} // namespace game
