#pragma once
#include "game/progression/LevelData.h"

#include <string>

namespace game {

// Everything assets/data/levels/ holds: the levels, the city names, the level list's
// portraits and backgrounds, and the world map with its markers.
struct LevelContentData {
    LevelDataContainer levels;
    CityNameData cities;
    CharacterData characters;
    LevelBgData backgrounds;
    WorldMapData map;
};

struct LevelContentLoadResult {
    bool ok = false;
    // The first fault: "levels.json: Levels[3].ScoreRequired: ...". Empty when ok.
    std::string error;
    LevelContentData data;
};

// The level content, read once from <assets>/data/levels and kept until the session ends
// (the data assets' read positions live as long). Main thread only.
class LevelContent {
public:
    // Reads levels.json, cities.json, characters.json, level_backgrounds.json and
    // world_map.json from `folder`. Faults: a file missing or not JSON, a field missing,
    // unknown or out of range (a required score must be positive), an empty list, and a
    // number of levels that differs from the number of map markers.
    static LevelContentLoadResult LoadFolder(const std::string& folder);

    // The process-wide content, loaded on first use from the assets folder the catalogue
    // uses. When loading fails it is empty (no levels, no markers), Error() names the
    // fault and it is written to stderr once; the map then shows no marker.
    static LevelContent& Instance();
    // Tests: loads the process-wide content from a folder at once. Returns "" or the fault.
    static std::string LoadInstanceFrom(const std::string& folder);
    // Forgets the loaded content; the next Instance() reads the files again.
    static void Reset();

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    LevelContentData& Data() { return m_data; }

private:
    LevelContentData m_data;
    std::string m_error;
    // The assets folder in force when it was read.
    std::string m_dir;
};

} // namespace game
