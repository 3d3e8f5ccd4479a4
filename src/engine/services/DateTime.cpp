#include "engine/services/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

// Days since 0001-01-01 for a proleptic Gregorian date (month 1..12).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 days from 0000-03-01 (the algorithm's day 0) to 0001-01-01.
    return era * 146097 + doe - 306;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(int64_t days) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) * DateTime::TicksPerDay == UnixEpochTicks);
static_assert(DaysFromCivil(10000, 1, 1) * DateTime::TicksPerDay - 1 == DateTime::MaxTicks);

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

// Floor division, so instants before 1970 map to the right second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The offset in force for a local wall-clock time, given the offset at any UTC instant.
// An offset `o` is a reading of `local` when the zone really has offset `o` at the
// instant local - o. Around a change there are two candidates (the offsets a day before
// and a day after): a fall-back time has two readings and a spring-forward gap none; in
// both cases we take the smaller offset, which is standard time in zones whose daylight
// saving adds to the offset.
template <class OffsetAtUtc>
int64_t OffsetAtLocal(int64_t localTicks, OffsetAtUtc offsetAtUtc) {
    const int64_t before = offsetAtUtc(localTicks - DateTime::TicksPerDay);
    const int64_t after = offsetAtUtc(localTicks + DateTime::TicksPerDay);
    std::optional<int64_t> best;
    for (int64_t o : {before, after}) {
        if (offsetAtUtc(localTicks - o) == o && (!best || o < *best)) best = o;
    }
    return best ? *best : std::min(before, after);
}

bool ReadDigits(const std::string& s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

int64_t DateTime::UnixSecondsOf(int64_t t) { return FloorDiv(t - UnixEpochTicks, TicksPerSecond); }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t t = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                      second * TicksPerSecond;
    return {t, kind};
}

int DateTime::Year() const { return int(CivilFromDays(ticks / TicksPerDay).year); }
int DateTime::Month() const { return CivilFromDays(ticks / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TicksPerDay).day; }
int DateTime::Hour() const { return int(ticks % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return int(ticks % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return int(ticks % TicksPerMinute / TicksPerSecond); }

// Rounds to the nearest tick; a result outside the valid range is clamped to it.
DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * double(TicksPerSecond));
    const double target = double(ticks) + delta;
    if (!(target > 0)) return {0, kind}; // also NaN
    if (target >= double(MaxTicks)) return {MaxTicks, kind};
    return {ClampTicks(ticks + int64_t(delta)), kind};
}

double DateTime::SecondsSince(const DateTime& other) const {
    return double(ticks - other.ticks) / double(TicksPerSecond);
}

std::string DateTime::ToIsoString() const {
    const int64_t t = ClampTicks(ticks);
    const Civil c = CivilFromDays(t / TicksPerDay);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", int(c.year), c.month, c.day,
                  int(t % TicksPerDay / TicksPerHour), int(t % TicksPerHour / TicksPerMinute),
                  int(t % TicksPerMinute / TicksPerSecond), static_cast<long long>(t % TicksPerSecond));
    return buf;
}

bool DateTime::ParseIso(const std::string& text, DateTime& out, DateTimeKind kind) {
    // YYYY-MM-DDTHH:MM:SS is 19 characters; a fraction adds "." and 1 to 7 digits.
    if (text.size() < 19) return false;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || text[4] != '-' || !ReadDigits(text, 5, 2, mo) || text[7] != '-' ||
        !ReadDigits(text, 8, 2, d) || text[10] != 'T' || !ReadDigits(text, 11, 2, h) || text[13] != ':' ||
        !ReadDigits(text, 14, 2, mi) || text[16] != ':' || !ReadDigits(text, 17, 2, s))
        return false;
    int64_t fraction = 0;
    if (text.size() > 19) {
        const size_t digits = text.size() - 20;
        if (text[19] != '.' || digits < 1 || digits > 7) return false;
        int f = 0;
        if (!ReadDigits(text, 20, digits, f)) return false;
        fraction = f;
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return false;
    DateTime result = FromCivil(y, mo, d, h, mi, s, kind);
    result.ticks += fraction;
    out = result;
    return true;
}

DateTime IClock::Now() const {
    const int64_t utc = UtcNowTicks();
    return {ClampTicks(utc + UtcOffsetAtUtc(utc)), DateTimeKind::Local};
}

DateTime IClock::UtcNow() const { return {UtcNowTicks(), DateTimeKind::Utc}; }

// A local value is returned as it is; an unspecified one is taken as UTC.
DateTime IClock::ToLocal(const DateTime& utc) const {
    if (utc.kind == DateTimeKind::Local) return utc;
    return {ClampTicks(utc.ticks + UtcOffsetAtUtc(utc.ticks)), DateTimeKind::Local};
}

// A UTC value is returned as it is; an unspecified one is taken as local.
DateTime IClock::ToUtc(const DateTime& local) const {
    if (local.kind == DateTimeKind::Utc) return local;
    return {ClampTicks(local.ticks - UtcOffsetAtLocal(local.ticks)), DateTimeKind::Utc};
}

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + FloorDiv(sinceEpoch, 100);
}

int64_t SystemClock::UtcOffsetAtUtc(int64_t utcTicks) const {
    return m_zones ? m_zones->OffsetAtUtc("", utcTicks) : 0;
}

int64_t SystemClock::UtcOffsetAtLocal(int64_t localTicks) const {
    if (!m_zones) return 0;
    return OffsetAtLocal(localTicks, [this](int64_t t) { return m_zones->OffsetAtUtc("", t); });
}

ManualClock::ManualClock(int64_t utcTicks, const ITimeZones* zones) : m_utcTicks(utcTicks), m_zones(zones) {}

void ManualClock::SetLocal(const DateTime& local) { m_utcTicks = local.ticks - UtcOffsetAtLocal(local.ticks); }

void ManualClock::AdvanceSeconds(double seconds) {
    m_utcTicks += int64_t(std::llround(seconds * double(DateTime::TicksPerSecond)));
}

void ManualClock::SetFixedOffsetMinutes(int minutes) {
    m_fixedOffset = int64_t(minutes) * TicksPerMinute;
    m_zone.clear();
}

void ManualClock::SetZone(const std::string& name) {
    m_fixedOffset = 0;
    if (name.empty() || name == "UTC") {
        m_zone.clear();
        return;
    }
    const std::string why = m_zones ? m_zones->CheckZone(name)
                                    : "this clock was given no time zones (platform::OsTimeZones) for \"" + name + "\"";
    if (!why.empty()) throw std::invalid_argument("ManualClock::SetZone: " + why);
    m_zone = name;
}

int64_t ManualClock::UtcOffsetAtUtc(int64_t utcTicks) const {
    if (m_zone.empty()) return m_fixedOffset;
    return m_zones->OffsetAtUtc(m_zone, utcTicks);
}

int64_t ManualClock::UtcOffsetAtLocal(int64_t localTicks) const {
    if (m_zone.empty()) return m_fixedOffset;
    return OffsetAtLocal(localTicks, [this](int64_t t) { return m_zones->OffsetAtUtc(m_zone, t); });
}

} // namespace engine
