#pragma once
#include <filesystem>
#include <string>

namespace engine {

// What the data folder is found from, read from the process's environment by the
// platform (platform/os/DataDirEnvironment.h): the engine asks the system for nothing.
struct DataDirEnvironment {
    std::string runwayDataDir; // $RUNWAY_DATA_DIR
    std::string xdgDataHome;   // $XDG_DATA_HOME
    std::string home;          // $HOME, else the user's home folder from the system
};

// The folder that holds the player's save and the game's other local files.
class DataDir {
public:
    struct Resolved {
        std::filesystem::path path; // empty when no folder could be found or made
        std::string error;          // why, when path is empty
    };

    // The first of: `explicitDir` (the --data-dir flag) when not empty, the environment
    // variable RUNWAY_DATA_DIR, $XDG_DATA_HOME/RunwayDuel (an absolute XDG_DATA_HOME
    // only), ~/.local/share/RunwayDuel. The last two are the folder SDL_GetPrefPath gives
    // this game on Linux. The folder is created when missing.
    static Resolved Resolve(const std::string& explicitDir, const DataDirEnvironment& environment);

    // The save store's file inside a data folder.
    static std::filesystem::path SaveFile(const std::filesystem::path& dir) { return dir / "save.db"; }
};

} // namespace engine
