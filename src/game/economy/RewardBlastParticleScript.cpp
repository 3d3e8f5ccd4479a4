/*
 * Puts one sprite on every emitter of the burst, skipping the entries that are null.
 */
#include "game/economy/RewardBlastParticleScript.h"

namespace game {

void RewardBlastParticleScript::RewardBlastParticleDataSet(const std::string& rewardsprite) {
    for (engine::ParticleSystem* emitter : RewardBlastParticle)
        if (emitter) emitter->sprite = rewardsprite;
}

} // namespace game
