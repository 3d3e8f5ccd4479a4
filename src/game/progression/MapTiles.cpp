/*
 * Cuts the map picture into a grid, builds one sprite child per tile and switches the renderers by
 * the camera's view. BuildMapTiles places each sprite by its drawn rectangle but gives the script
 * the bare cell, so the bleed plays no part in visibility.
 */
#include "game/progression/MapTiles.h"

namespace game {

namespace progression {

std::vector<MapTile> MapTileGrid(const WorldMapData& map) {
    std::vector<MapTile> out;
    if (map.TileSize.x <= 0 || map.TileSize.y <= 0) return out;
    // The casts drop any remainder, so Size must be a whole multiple of TileSize. A 400 by 200 map
    // with 100 by 100 tiles gives 4 columns and 2 rows, and its first cell starts at (-200, 0).
    const int columns = int(map.Size.x / map.TileSize.x), rows = int(map.Size.y / map.TileSize.y);
    const float left = -map.Size.x / 2, top = map.Size.y / 2;
    out.reserve(size_t(rows) * size_t(columns));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            // Edges from whole multiples, so neighbours share them exactly.
            const engine::Rect cell{left + float(col) * map.TileSize.x, top - float(row + 1) * map.TileSize.y,
                                    map.TileSize.x, map.TileSize.y};
            // A bleed of 2 turns a 100 by 100 cell into a 104 by 104 rectangle with the same
            // centre.
            const float b = map.TileBleed;
            const engine::Rect drawn{cell.x - b, cell.y - b, cell.w + 2 * b, cell.h + 2 * b};
            out.push_back({map.Tiles + "_" + std::to_string(row) + "_" + std::to_string(col), cell, drawn});
        }
    return out;
}

MapTilesScript& BuildMapTiles(engine::Node& mapNode, const WorldMapData& map, engine::Camera* cam,
                              int sortingOrder) {
    auto* script = mapNode.AddComponent<MapTilesScript>();
    script->Cam = cam;
    engine::Node* holder = mapNode.CreateChild("Tiles");
    for (const MapTile& tile : MapTileGrid(map)) {
        // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        const std::string name = tile.sprite.substr(tile.sprite.find_last_of('/') + 1);
        engine::Node* node = holder->CreateChild(name);
        const engine::Vec2 centre = tile.drawn.Center();
        node->SetLocalPosition({centre.x, centre.y, 0});
        auto* renderer = node->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = tile.sprite;
        renderer->size = {tile.drawn.w, tile.drawn.h};
        renderer->sortingOrder = sortingOrder;
        // Off until the first frame knows what the camera sees.
        renderer->SetEnabled(false);
        script->tiles.push_back({renderer, tile.cell});
    }
    return *script;
}

} // namespace progression

void MapTilesScript::ShowVisible() {
    if (!Cam) return;
    const engine::Rect view = Cam->ViewRect();
    // Cells are relative to the node, so its world position is added; its scale and rotation are
    // not applied.
    const engine::Vec3 origin = GetNode()->WorldPosition();
    for (const Tile& tile : tiles) {
        const engine::Rect r{tile.cell.x + origin.x, tile.cell.y + origin.y, tile.cell.w, tile.cell.h};
        // Overlapping, not only touching: a tile just beside the view draws nothing.
        const bool seen = r.Overlaps(view);
        if (tile.renderer->Enabled() != seen) tile.renderer->SetEnabled(seen);
    }
}

} // namespace game
