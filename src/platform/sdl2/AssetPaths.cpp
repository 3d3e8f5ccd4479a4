/*
 * Locates the assets folder by trying candidates in order and taking the first that holds an "art"
 * or "sounds" folder.
 */
#include "platform/sdl2/AssetPaths.h"

#include <SDL.h>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

static bool HoldsAssets(const fs::path& dir) {
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(dir / "art", ec) || fs::is_directory(dir / "sounds", ec);
}

std::string FindAssetsDir(const std::string& explicitDir, const std::string& executableDir,
                          const std::string& sourceTreeDir, std::vector<std::string>* tried) {
    std::vector<fs::path> candidates;
    if (!explicitDir.empty()) {
        // A named folder is the only candidate, so a wrong one gives "" and is not hidden by a
        // fallback.
        candidates.push_back(explicitDir);
    } else {
        if (!executableDir.empty()) {
            candidates.push_back(fs::path(executableDir) / "assets");
            // For a program in /opt/game/bin this is /opt/game/assets.
            candidates.push_back(fs::path(executableDir) / ".." / "assets");
        }
        if (!sourceTreeDir.empty()) candidates.push_back(sourceTreeDir);
    }
    for (const auto& c : candidates) {
        if (tried) tried->push_back(c.lexically_normal().string());
        if (HoldsAssets(c)) return c.lexically_normal().string();
    }
    return "";
}

std::string ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    // SDL allocated the string, so SDL frees it, after the copy.
    SDL_free(base);
    return dir;
}

} // namespace platform
