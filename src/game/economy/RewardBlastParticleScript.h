#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

#include <string>
#include <vector>

namespace game {

// One reward burst, on the root of the burst template: the emitters that make it up. The
// burst plays when its node is activated (its emitters play on enable) and hides itself
// when done (the longest-lived emitter, on the root, has the Disable stop action), which
// returns it to RewardBlastParticleControllerScript's pool.
class RewardBlastParticleScript : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> RewardBlastParticle;

    // Gives every emitter the texture of `rewardsprite` (a sprite asset name).
    void RewardBlastParticleDataSet(const std::string& rewardsprite);
};

} // namespace game
