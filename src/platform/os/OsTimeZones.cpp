#include "platform/os/OsTimeZones.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace platform {

namespace {

// The offset of the process's zone at a UTC instant. tzset first: localtime_r need not
// notice a TZ changed while the process runs.
int64_t ProcessZoneOffsetAtUtc(int64_t utcTicks) {
    tzset();
    const time_t secs = time_t(engine::DateTime::UnixSecondsOf(utcTicks));
    std::tm tm{};
    if (!localtime_r(&secs, &tm)) return 0;
    return int64_t(tm.tm_gmtoff) * engine::DateTime::TicksPerSecond;
}

// Runs `f` with TZ set to `zone`, restoring the process's TZ afterwards.
template <class F>
auto WithZone(const std::string& zone, F f) {
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", zone.c_str(), 1);
    auto result = f();
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    return result;
}

} // namespace

int64_t OsTimeZones::OffsetAtUtc(const std::string& zone, int64_t utcTicks) const {
    if (zone.empty()) return ProcessZoneOffsetAtUtc(utcTicks);
    return WithZone(zone, [&] { return ProcessZoneOffsetAtUtc(utcTicks); });
}

std::string OsTimeZones::CheckZone(const std::string& zone) const {
    bool isRule = false;
    for (char c : zone) isRule |= (c >= '0' && c <= '9') || c == ',';
    if (isRule) return {};
    const char* dir = std::getenv("TZDIR");
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + zone;
    struct stat st{};
    if (zone.find("..") != std::string::npos || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return "no time zone named \"" + zone + "\" in the zone database (" + path +
               "); install tzdata or use SetFixedOffsetMinutes";
    return {};
}

} // namespace platform
