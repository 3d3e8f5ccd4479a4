/*
 * Picks the data folder from the first usable source (explicit argument, environment override,
 * absolute XDG path, home folder), creates it, and returns either the path or an error message.
 */
#include "engine/prefs/DataDir.h"

#include <system_error>

namespace engine {

DataDir::Resolved DataDir::Resolve(const std::string& explicitDir, const DataDirEnvironment& environment) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (!explicitDir.empty()) {
        dir = explicitDir;
    } else if (!environment.runwayDataDir.empty()) {
        dir = environment.runwayDataDir;
    } else if (fs::path xdg = environment.xdgDataHome; xdg.is_absolute()) {
        // A relative XDG path fails the test above and falls through to the home folder.
        dir = xdg / "RunwayDuel";
    } else if (!environment.home.empty()) {
        dir = fs::path(environment.home) / ".local" / "share" / "RunwayDuel";
    } else {
        return {{}, "no data folder: HOME is not set; pass --data-dir or set RUNWAY_DATA_DIR"};
    }
    // With an error code, filesystem failures become the returned message instead of exceptions.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return {{}, "cannot create the data folder " + dir.string() + ": " +
                        (ec ? ec.message() : std::string("a file of that name is in the way"))};
    return {dir, {}};
}

} // namespace engine
