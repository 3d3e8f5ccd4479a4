#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Random;
}

// The level data assets: the levels' values, the city names and the pictures of the map
// and the level list. Read from assets/data/levels/ (LevelContent). The read positions of
// the cycling lists are run-time state of the shared asset: they live for the whole run,
// are never saved, and every user resets them before a pass.
namespace game {

// One level's values.
struct LevelData {
    // The score the player must reach; also the rival's total.
    int32_t ScoreRequired = 50;
    // Coins paid for a won and for a lost match.
    int32_t WinReward = 10;
    int32_t LoseReward = 10;
    // Carried in the data; no flow reads it.
    int32_t OtherPlayerScore = 50;
};

// The levels in order: entry i is level index i.
struct LevelDataContainer {
    std::vector<LevelData> levelData;
};

// Cycling read of a list: the element at `position`, then the position moves on by one,
// back to 0 when it would reach the list's length. An empty list yields the type's
// default and leaves the position alone.
template <class T>
T CyclingRead(const std::vector<T>& list, int32_t& position) {
    if (list.empty()) return T{};
    if (position < 0 || size_t(position) >= list.size()) position = 0;
    T value = list[size_t(position)];
    position = size_t(position) + 1 >= list.size() ? 0 : position + 1;
    return value;
}

struct CityNameData {
    std::vector<std::string> CityName;
    // Two independent read positions: the level list's and the map's.
    int32_t CityNameCount = 0;
    int32_t MapCityNameCount = 0;

    void ResetData() { CityNameCount = MapCityNameCount = 0; }
    std::string GetCityName() { return CyclingRead(CityName, CityNameCount); }
    std::string GetMapCityName() { return CyclingRead(CityName, MapCityNameCount); }
};

// Pictures are sprite names.
struct CharacterData {
    std::vector<std::string> CharacterIcon;
    int32_t CharacterIconCount = 0;

    void ResetData() { CharacterIconCount = 0; }
    std::string GetCharacterIcon() { return CyclingRead(CharacterIcon, CharacterIconCount); }
    // A uniformly random picture; the read position stays.
    std::string GetRandomCharacterIcon(engine::Random& random) const;
};

struct LevelBgData {
    std::vector<std::string> LevelBgIcon;
    int32_t LevelBgIconCount = 0;

    void ResetData() { LevelBgIconCount = 0; }
    std::string GetLevelBg() { return CyclingRead(LevelBgIcon, LevelBgIconCount); }
};

// The world map picture and where its markers stand, in world units (the map's centre
// at the origin, y up). One marker per level, in level order. The picture is drawn as a
// grid of cells of `TileSize` that divides `Size` exactly, one tile each: sprite `Tiles` +
// "_<row>_<col>", row 0 along the map's top edge, column 0 along its left, drawn
// `TileBleed` units larger than its cell on every side (MapTiles.h).
struct WorldMapData {
    std::string Tiles;
    engine::Vec2 Size{};
    engine::Vec2 TileSize{};
    float TileBleed = 0;
    std::vector<engine::Vec2> Markers;
};

} // namespace game
