#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/LevelData.h"

#include <string>
#include <vector>

namespace game {

// One tile of the world map picture: its sprite, its cell of the map and the larger
// rectangle it is drawn over (the cell grown by the bleed on every side), in world units.
struct MapTile {
    std::string sprite;
    engine::Rect cell;
    engine::Rect drawn;
};

namespace progression {

// The tiles of `map` row by row from the top edge, each row from the left edge; their
// cells cover the map's rectangle (centred on the origin) edge to edge. Drawn in this
// order, each tile covers the bleed its left and upper neighbours reach into it with the
// same picture. Empty when the map has no tile size.
std::vector<MapTile> MapTileGrid(const WorldMapData& map);

} // namespace progression

// Draws only the map tiles the camera sees: after the camera has moved each frame (a drag
// in Update, a glide's tween), each tile's renderer is enabled exactly when its cell meets
// the camera's view. A tile whose bleed alone reaches into the view stays off: the
// neighbour whose cell is there draws the same picture. Tiles out of view are never drawn,
// so their art is never rasterised, and art that leaves the view can be let go.
class MapTilesScript : public engine::Component {
public:
    struct Tile {
        engine::SpriteRenderer* renderer = nullptr;
        // The tile's cell in world units, relative to this component's node.
        engine::Rect cell;
    };
    engine::Camera* Cam = nullptr;
    std::vector<Tile> tiles;

    // Enables the tiles in the camera's view now and disables the others.
    void ShowVisible();

protected:
    void Start() override { ShowVisible(); }
    void LateUpdate() override { ShowVisible(); }
};

namespace progression {

// Adds one child sprite per tile of `map` under `mapNode` ("Tiles/<sprite's last name>",
// in MapTileGrid's order at `sortingOrder`) and a MapTilesScript on `mapNode` that shows
// those `cam` sees.
MapTilesScript& BuildMapTiles(engine::Node& mapNode, const WorldMapData& map, engine::Camera* cam,
                              int sortingOrder = 0);

} // namespace progression
} // namespace game
