#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// One level's marker on the world map. It carries a 2D collider on the map's level layer,
// so the map camera's tap test finds it. Completed, current and locked levels look
// different: the green flag, the light, or the lock.
class LevelMapScript : public engine::Component {
public:
    // Shown on a completed level.
    engine::Node* GreenFlag = nullptr;
    // Shown on the current level.
    engine::Node* PointLight = nullptr;
    // Shown on a locked level (neither completed nor current).
    engine::Node* LockedMark = nullptr;
    // The marker's city name, and its level number (level + 1).
    engine::Text* CityName = nullptr;
    engine::Text* LevelText = nullptr;
    int32_t Level = 0;
    std::string CityNameString;

    // Fills the marker for level `level`.
    void DataSet(int32_t level, std::string cityname, bool greenflag, bool pointlignt);
    // The tap action: the current level's marker opens its start popup at once (no glide);
    // every other marker does nothing.
    void PerformAction();
};

} // namespace game
