#pragma once
#include "engine/core/Node.h"

namespace game {

class Camera2DController;
class LevelManagerScript;

// What BuildWorldMap made.
struct WorldMapParts {
    Camera2DController* camera = nullptr;
    LevelManagerScript* levelManager = nullptr;
    // The play control and the level-list button, on the scene's main canvas.
    engine::Node* playButton = nullptr;
    engine::Node* levelListButton = nullptr;
};

namespace progression {

// The 2D physics layer of the level markers.
inline constexpr int MarkerLayer = 8;
// The map labels' canvas: over the world, under the scene's own interface (order 0).
inline constexpr int MapLabelCanvasOrder = -1;

// Builds the main menu's world map under `root`: "MapCamera" (orthographic, with its
// Camera2DController), "WorldMap" (the map picture as tiles under "Tiles", only those in
// view drawn, and under "Markers" one marker "Level<i>" per level of the level content),
// the city-name labels on "MapLabelCanvas", and "LevelManager" wired to the markers and
// the level data. On `canvas` (the scene's main canvas) it adds the play control
// "PlayButton" (with the level number) and the level-list button "LevelListButton".
WorldMapParts BuildWorldMap(engine::Node& root, engine::Node& canvas);

} // namespace progression
} // namespace game
