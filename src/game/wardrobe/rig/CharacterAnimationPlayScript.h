#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace game {

// Effects bound to events of the character's own animation (BuildCharacter's "Show"
// state): the animator on the same node calls EffectParticlePlay and AnimationEnd by name.
class CharacterAnimationPlayScript : public engine::Component {
public:
    // The character's particle systems, played together.
    std::vector<engine::ParticleSystem*> EffectParticle;

    // Plays every system in EffectParticle, in order.
    void EffectParticlePlay();
    // The end of the animation; nothing to do.
    void AnimationEnd() {}

    // The animator event names this listens to.
    static constexpr const char* EffectParticlePlayEvent = "EffectParticlePlay";
    static constexpr const char* AnimationEndEvent = "AnimationEnd";

protected:
    // Listens to the animator on its node, if there is one.
    void Awake() override;
};

} // namespace game
