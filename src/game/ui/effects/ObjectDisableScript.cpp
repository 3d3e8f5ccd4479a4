/*
 * Each enable starts the virtual TimeDelay, whose last step deactivates this component's own node.
 */
#include "game/ui/effects/ObjectDisableScript.h"

namespace game {

void ObjectDisableScript::OnEnable() {
    StartRoutine("TimeDelay", TimeDelay());
}

engine::Routine ObjectDisableScript::TimeDelay() {
    co_await engine::Wait{DisableTime};
    node().SetActive(false);
}

} // namespace game
