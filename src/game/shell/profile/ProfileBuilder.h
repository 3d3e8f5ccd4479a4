#pragma once
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class AvatorScript;

// The main menu's profile: the "Profile" card at `position` (the player's avatar, which
// opens the avatar grid, and the name with its edit button), and, centred on the canvas,
// "PlayerDataObject" (the avatar grid) and "NameSetObject" (the name field and its save
// button), both hidden. Also the "PlayerName" node that gives a fresh install its name.
AvatorScript* BuildProfileArea(engine::Node& canvas, engine::Vec2 position, engine::Vec2 size);

} // namespace game
