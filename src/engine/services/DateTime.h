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

    // Whole seconds since 1970-01-01 00:00:00 of a tick count, rounded down (instants
    // before 1970 included), as the operating system counts time.
    static int64_t UnixSecondsOf(int64_t ticks);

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

// The operating system's time-zone rules, read by the platform (platform/os/OsTimeZones.h)
// and handed to the clocks: the engine itself reads no environment and no zone files.
class ITimeZones {
public:
    virtual ~ITimeZones() = default;
    // The offset from UTC, in ticks, in force at the UTC instant `utcTicks` in `zone`: a
    // name of the zone database ("Europe/Berlin"), a POSIX rule ("EST5EDT,M3.2.0,M11.1.0"),
    // or "" for the device's own zone.
    virtual int64_t OffsetAtUtc(const std::string& zone, int64_t utcTicks) const = 0;
    // Empty when `zone` (not "") can be used; otherwise why not, in words that say where
    // it was looked for and what to do.
    virtual std::string CheckZone(const std::string& zone) const = 0;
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

// The system's clock in the device's own zone, as `zones` reads it. Without zones (the
// engine's fallback when it is given no clock) every offset is 0: the game and its tools
// give it platform::OsTimeZones. `zones` must outlive the clock.
class SystemClock final : public IClock {
public:
    SystemClock() = default;
    explicit SystemClock(const ITimeZones& zones) : m_zones(&zones) {}

    int64_t UtcNowTicks() const override;
    int64_t UtcOffsetAtUtc(int64_t utcTicks) const override;
    int64_t UtcOffsetAtLocal(int64_t localTicks) const override;

private:
    const ITimeZones* m_zones = nullptr;
};

// A clock that only moves when told to. Its zone is either a fixed offset or a named
// zone of the system's time-zone database ("Europe/Berlin"), read through `zones`, so
// tests can cross a daylight-saving change. `zones` (may be null: fixed offsets only)
// must outlive the clock.
class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t utcTicks = DateTime::FromCivil(2026, 1, 1).ticks,
                         const ITimeZones* zones = nullptr);
    explicit ManualClock(const ITimeZones* zones) : ManualClock(DateTime::FromCivil(2026, 1, 1).ticks, zones) {}

    void SetUtcTicks(int64_t utcTicks) { m_utcTicks = utcTicks; }
    // Sets the clock so that Now() shows this local wall-clock time.
    void SetLocal(const DateTime& local);
    void AdvanceSeconds(double seconds);
    void SetFixedOffsetMinutes(int minutes);
    // A name from the time-zone database or a POSIX rule; "" or "UTC" means UTC. Throws
    // std::invalid_argument for a name the zones do not hold (it would silently read as
    // UTC) and for any other name on a clock without zones.
    void SetZone(const std::string& name);

    int64_t UtcNowTicks() const override { return m_utcTicks; }
    int64_t UtcOffsetAtUtc(int64_t utcTicks) const override;
    int64_t UtcOffsetAtLocal(int64_t localTicks) const override;

private:
    int64_t m_utcTicks;
    int64_t m_fixedOffset = 0;
    std::string m_zone; // empty: fixed offset
    const ITimeZones* m_zones = nullptr;
};

} // namespace engine
