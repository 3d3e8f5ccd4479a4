/*
 * Swaps in a random background picture; Range's upper bound is the list size, so it must be
 * exclusive.
 */
#include "game/wardrobe/rig/BackgroundSelectManagerScript.h"

#include "engine/core/Engine.h"

namespace game {

void BackgroundSelectManagerScript::BackgroundSet() {
    if (!Background || BackgroundSprites.empty()) return;
    const int pick = GetEngine().GetRandom().Range(0, int(BackgroundSprites.size()));
    Background->sprite = BackgroundSprites[size_t(pick)];
}

} // namespace game
