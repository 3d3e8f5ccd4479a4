#include "game/ui/effects/TouchTrailEmitter.h"

#include "engine/core/Engine.h"

namespace game {

void TouchTrailEmitter::Update() {
    if (!emitter || emitInterval <= 0) return;
    m_elapsed += GetEngine().GetTime().unscaledDeltaTime;
    // A long frame emits once, not a backlog: a trail is about where the finger is now.
    if (m_elapsed < emitInterval) return;
    m_elapsed = 0;
    emitter->Play();
}

} // namespace game
