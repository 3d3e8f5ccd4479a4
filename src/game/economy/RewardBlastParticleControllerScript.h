#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticInstance.h"
#include "game/economy/RewardBlastParticleScript.h"

#include <string>
#include <vector>

namespace game {

// Plays the particle bursts that go with rewards, from a pool: one burst is made on the
// first frame, another whenever none is free (a burst requested while the others still
// play), and the pool never shrinks. One per scene.
class RewardBlastParticleControllerScript : public engine::Component {
public:
    // The controller of the current scene; set when it wakes, cleared when it goes.
    static inline engine::StaticInstance<RewardBlastParticleControllerScript> Instance{
        "the \"RewardFlyIn\" node of the overlay canvas of MainMenu and GamePlay (BuildRewardFlyIn)"};

    // --- scene values ---
    // Builds one burst: a node whose root holds a RewardBlastParticleScript.
    engine::TemplateBuilder RewardBlastParticle;
    // Where the bursts play.
    engine::Node* RewardBlastParticleSpawnParent = nullptr;

    // The burst pool, in the order the bursts were made. Empty at creation.
    std::vector<engine::Ref<RewardBlastParticleScript>> TempRewardBlastParticleScriptStore;

    static constexpr int StartPoolSize = 1;

    ~RewardBlastParticleControllerScript() override;

    // Plays one burst textured with the sprite `rewardicon`. Nothing without an Instance.
    static void RewardBlastParticlePlay(const std::string& rewardicon);

    // The first burst of the pool that is not active in the scene, made when none is free;
    // activated (so it plays). Null only without a template or container.
    RewardBlastParticleScript* GetRewardAddIconMoveScript();
    // Builds one burst under the container at its origin, hidden, and adds it to the pool.
    RewardBlastParticleScript* RewardBlastParticleSpawnFunction();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
