/*
 * Keeps a pool of burst nodes and hands one out per reward. RewardBlastParticlePlay goes through
 * Instance, takes an inactive burst or builds one, activates it and then gives it the sprite. A
 * burst is free for reuse as soon as its node is inactive.
 */
#include "game/economy/RewardBlastParticleControllerScript.h"

#include "engine/core/Engine.h"

namespace game {

RewardBlastParticleControllerScript::~RewardBlastParticleControllerScript() {
    // A newer controller overwrites Instance in its Awake, so the old one clears it only while it
    // is still its own.
    if (Instance == this) Instance = nullptr;
}

void RewardBlastParticleControllerScript::Awake() {
    Instance = this;
}

void RewardBlastParticleControllerScript::Start() {
    for (int i = 0; i < StartPoolSize; ++i)
        if (!RewardBlastParticleSpawnFunction()) break;
}

void RewardBlastParticleControllerScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardBlastParticleControllerScript::RewardBlastParticlePlay(const std::string& rewardicon) {
    if (!Instance) return;
    if (RewardBlastParticleScript* burst = Instance->GetRewardAddIconMoveScript())
        burst->RewardBlastParticleDataSet(rewardicon);
}

RewardBlastParticleScript* RewardBlastParticleControllerScript::GetRewardAddIconMoveScript() {
    RewardBlastParticleScript* free = nullptr;
    for (auto& entry : TempRewardBlastParticleScriptStore) {
        RewardBlastParticleScript* burst = entry.Get();
        if (burst && !burst->node().ActiveInHierarchy()) {
            free = burst;
            break;
        }
    }
    if (!free) free = RewardBlastParticleSpawnFunction();
    // Activating claims the burst: a second request while it is still active passes it over and
    // takes another.
    if (free) free->node().SetActive(true);
    return free;
}

RewardBlastParticleScript* RewardBlastParticleControllerScript::RewardBlastParticleSpawnFunction() {
    if (!RewardBlastParticle || !RewardBlastParticleSpawnParent || !RewardBlastParticleSpawnParent->IsAlive())
        return nullptr;
    std::unique_ptr<engine::Node> tree = RewardBlastParticle(GetEngine());
    if (!tree) return nullptr;
    auto* burst = tree->GetComponent<RewardBlastParticleScript>();
    if (!burst) return nullptr;
    tree->SetLocalPosition({0, 0, 0});
    tree->SetLocalEulerAngles({0, 0, 0});
    // Made inactive before it joins the parent, so a new burst does not play until it is
    // requested.
    tree->SetActive(false);
    RewardBlastParticleSpawnParent->AddChild(std::move(tree));
    TempRewardBlastParticleScriptStore.emplace_back(burst);
    return burst;
}

} // namespace game
