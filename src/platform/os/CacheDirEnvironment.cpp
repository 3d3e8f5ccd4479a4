/*
 * Chooses the cache folder by precedence. ReadCacheDirEnvironment gathers the inputs and
 * ResolveCacheDir decides from its arguments alone, so the choice can be exercised with made-up
 * values.
 */
#include "platform/os/CacheDirEnvironment.h"

#include "platform/os/DataDirEnvironment.h"

#include <cstdlib>

namespace platform {

std::filesystem::path ResolveCacheDir(const std::string& explicitDir, const CacheDirEnvironment& environment) {
    if (!explicitDir.empty()) return explicitDir;
    if (!environment.runwayCacheDir.empty()) return environment.runwayCacheDir;
    // The XDG rules ignore a relative path.
    if (std::filesystem::path xdg(environment.xdgCacheHome); !xdg.empty() && xdg.is_absolute())
        return xdg / "runway-duel";
    if (!environment.home.empty()) return std::filesystem::path(environment.home) / ".cache" / "runway-duel";
    return {};
}

CacheDirEnvironment ReadCacheDirEnvironment() {
    CacheDirEnvironment environment;
    const char* own = std::getenv("RUNWAY_CACHE_DIR");
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // getenv returns null for an unset variable, which a std::string must not be built from; as ""
    // it counts as not set.
    environment.runwayCacheDir = own ? own : "";
    environment.xdgCacheHome = xdg ? xdg : "";
    environment.home = UserHomeFolder();
    return environment;
}

} // namespace platform
