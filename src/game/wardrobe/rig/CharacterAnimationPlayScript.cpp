/*
 * Connects animation events to particle effects: Awake registers both handlers with the animator,
 * passing this as the listeners' owner, and null entries are skipped when the effects play.
 */
#include "game/wardrobe/rig/CharacterAnimationPlayScript.h"

#include "engine/anim/Animator.h"

namespace game {

void CharacterAnimationPlayScript::Awake() {
    if (auto* anim = GetComponent<engine::Animator>()) {
        anim->AddEventListener(
            EffectParticlePlayEvent, [this] { EffectParticlePlay(); }, this);
        anim->AddEventListener(
            AnimationEndEvent, [this] { AnimationEnd(); }, this);
    }
}

void CharacterAnimationPlayScript::EffectParticlePlay() {
    for (engine::ParticleSystem* p : EffectParticle)
        if (p) p->Play();
}

} // namespace game
