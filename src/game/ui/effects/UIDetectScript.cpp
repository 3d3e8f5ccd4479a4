/*
 * Asks the interface raycast for a topmost hit; an empty result means no.
 */
#include "game/ui/effects/UIDetectScript.h"

#include "engine/ui/UiRaycast.h"

namespace game {

bool UIDetectScript::IsPointerOverUIObject(engine::Engine& engine) {
    return engine::UiRaycast::Topmost(engine, engine.GetInput().PointerPosition()).has_value();
}

} // namespace game
