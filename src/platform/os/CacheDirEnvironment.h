#pragma once
#include <filesystem>
#include <string>

namespace platform {

// What the cache folder is found from.
struct CacheDirEnvironment {
    std::string runwayCacheDir; // $RUNWAY_CACHE_DIR
    std::string xdgCacheHome;   // $XDG_CACHE_HOME
    std::string home;           // $HOME, else the user's home folder from the system
};

// The folder for files the game can always make again (the art's rasters): the first of
// `explicitDir` (the --cache-dir flag) when not empty, $RUNWAY_CACHE_DIR,
// $XDG_CACHE_HOME/runway-duel (an absolute XDG_CACHE_HOME only), ~/.cache/runway-duel.
// Empty when there is no home either. Not created here: its user makes it when it
// first writes.
std::filesystem::path ResolveCacheDir(const std::string& explicitDir, const CacheDirEnvironment& environment);

// This process's environment and the user database.
CacheDirEnvironment ReadCacheDirEnvironment();

inline std::filesystem::path ResolveCacheDir(const std::string& explicitDir = {}) {
    return ResolveCacheDir(explicitDir, ReadCacheDirEnvironment());
}

} // namespace platform
