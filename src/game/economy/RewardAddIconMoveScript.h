#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// One flying currency icon of the reward fly-in, on the root of the icon template. It is
// pooled by RewardAddAnimationScript: active while it flies, hidden (free) otherwise.
class RewardAddIconMoveScript : public engine::Component {
public:
    // Seconds of one flight (a duration, whatever the name says).
    float MoveSpeed = 0.25f;
    // Shows the currency sprite.
    engine::Image* IconShow = nullptr;

    // Shows `iconshow` and flies the icon's world position to `target`'s, as it is now,
    // with `easetype`. On arrival: `afterreacheventrun(amountvalue)` when set, then
    // `audioclip` through the sound manager when both exist, then the icon hides itself,
    // which returns it to the pool. Without a target the icon stays where it is and still
    // arrives after MoveSpeed. An icon destroyed in flight never arrives (nothing is
    // credited). Call on an active icon.
    void SetData(engine::Node* target, const std::string& iconshow, std::string amountvalue,
                 std::function<void(std::string)> afterreacheventrun, engine::Ease easetype,
                 std::shared_ptr<const engine::AudioClip> audioclip);
};

} // namespace game
