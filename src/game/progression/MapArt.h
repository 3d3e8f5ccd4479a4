#pragma once
#include "game/ui/UiArt.h"

// The map's art under assets/art/map/ (tools/gen-art/map_art.py), with natural sizes in
// world units (markers) or layout units (the level list's pictures).
namespace game::art {

inline constexpr Sprite MarkerLocked{"map/marker_locked", {110, 110}};
inline constexpr Sprite MarkerDone{"map/marker_done", {110, 110}};
inline constexpr Sprite MarkerFlag{"map/marker_flag", {60, 90}};
inline constexpr Sprite MarkerCurrent{"map/marker_current", {150, 150}};
inline constexpr Sprite MarkerLight{"map/marker_light", {260, 260}};
inline constexpr SlicedSprite NamePlate{"map/name_plate", {240, 56}, {26, 26, 26, 26}};
inline constexpr Sprite LevelBadge{"map/level_badge", {96, 96}};
inline constexpr Sprite LevelListButton{"map/level_list_button", {150, 150}};
inline constexpr Sprite Check{"ui/check", {96, 96}};
inline constexpr Sprite Lock{"ui/lock", {96, 96}};

} // namespace game::art
