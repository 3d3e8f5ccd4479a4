/*
 * Collects the data folder's inputs from the process environment, with the user database standing
 * in for a missing home.
 */
#include "platform/os/DataDirEnvironment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
} // namespace

std::string UserHomeFolder() {
    std::string home = Env("HOME");
    // An empty HOME counts as unset. The user database may have no entry either, and then the
    // result stays "".
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    return home;
}

engine::DataDirEnvironment ReadDataDirEnvironment() {
    engine::DataDirEnvironment environment;
    environment.runwayDataDir = Env("RUNWAY_DATA_DIR");
    environment.xdgDataHome = Env("XDG_DATA_HOME");
    environment.home = UserHomeFolder();
    return environment;
}

} // namespace platform
