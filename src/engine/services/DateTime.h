#pragma once
#include <cstdint>
#include <string>

namespace engine {

// How a DateTime's ticks are to be read.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date-time as a count of 100-nanosecond ticks since 0001-01-01 00:00:00
// (proleptic Gregorian) plus a kind. Valid ticks lie in [0, MaxTicks].
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int64_t TicksOfSecond() const { return ticks % TicksPerSecond; }
    // Midnight of the same calendar date, same kind.
    DateTime Date() const { return {ticks - ticks % TicksPerDay, kind}; }

    DateTime AddSeconds(double seconds) const;
    // (this - other) in seconds, ignoring kinds.
    double SecondsSince(const DateTime& other) const;

    // "YYYY-MM-DDTHH:MM:SS.fffffff"
    std::string ToIsoString() const;
    // Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1 to 7 digits.
    // Returns false (and leaves `out` alone) on anything else or an impossible date.
    static bool ParseIso(const std::string& text, DateTime& out,
                         DateTimeKind kind = DateTimeKind::Unspecified);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The device clock: the current instant and the local time zone's UTC offsets.
// The engine hands one to the game; tests use ManualClock to set and move time.
class IClock {
public:
    virtual ~IClock() = default;
    // The current instant as UTC ticks.
    virtual int64_t UtcNowTicks() const = 0;
    // The local zone's offset from UTC, in ticks, in force at the UTC instant `utcTicks`.
    virtual int64_t UtcOffsetAtUtc(int64_t utcTicks) const = 0;
    // The offset in force for the local wall-clock time `localTicks` (for an ambiguous
    // time in a daylight-saving fall-back, the standard-time offset).
    virtual int64_t UtcOffsetAtLocal(int64_t localTicks) const = 0;

    // The current local date-time (kind Local).
    DateTime Now() const;
    // The current UTC date-time (kind Utc).
    DateTime UtcNow() const;
    DateTime ToLocal(const DateTime& utc) const;
    DateTime ToUtc(const DateTime& local) const;
};

// The process's clock and time zone (TZ).
class SystemClock final : public IClock {
public:
    int64_t UtcNowTicks() const override;
    int64_t UtcOffsetAtUtc(int64_t utcTicks) const override;
    int64_t UtcOffsetAtLocal(int64_t localTicks) const override;
};

// A clock that only moves when told to. Its zone is either a fixed offset or a named
// zone of the system's time-zone database ("Europe/Berlin"), so tests can cross a
// daylight-saving change.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = DateTime::FromCivil(2026, 1, 1).ticks);

    void SetUtcTicks(int64_t utcTicks) { m_utcTicks = utcTicks; }
    // Sets the clock so that Now() shows this local wall-clock time.
    void SetLocal(const DateTime& local);
    void AdvanceSeconds(double seconds);
    void SetFixedOffsetMinutes(int minutes);
    // A name from the time-zone database; "" or "UTC" means UTC.
    void SetZone(const std::string& name);

    int64_t UtcNowTicks() const override { return m_utcTicks; }
    int64_t UtcOffsetAtUtc(int64_t utcTicks) const override;
    int64_t UtcOffsetAtLocal(int64_t localTicks) const override;

private:
    int64_t m_utcTicks;
    int64_t m_fixedOffset = 0;
    std::string m_zone; // empty: fixed offset
};

} // namespace engine
