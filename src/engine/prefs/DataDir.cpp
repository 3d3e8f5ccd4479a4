#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

} // namespace

DataDir::Resolved DataDir::Resolve(const std::string& explicitDir) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (!explicitDir.empty()) {
        dir = explicitDir;
    } else if (std::string env = Env("RUNWAY_DATA_DIR"); !env.empty()) {
        dir = env;
    } else if (fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) {
        dir = xdg / "RunwayDuel";
    } else if (std::string home = HomeDir(); !home.empty()) {
        dir = fs::path(home) / ".local" / "share" / "RunwayDuel";
    } else {
        return {{}, "no data folder: HOME is not set; pass --data-dir or set RUNWAY_DATA_DIR"};
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return {{}, "cannot create the data folder " + dir.string() + ": " +
                        (ec ? ec.message() : std::string("a file of that name is in the way"))};
    return {dir, {}};
}

} // namespace engine
