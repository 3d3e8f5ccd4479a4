/*
 * Points an icon at its target and leaves the rest to one tween, whose completion credits the
 * share, plays the sound and frees the icon, in that order.
 */
#include "game/economy/RewardAddIconMoveScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/EconomySlots.h"

namespace game {

void RewardAddIconMoveScript::SetData(engine::Node* target, const std::string& iconshow,
                                      std::string amountvalue,
                                      std::function<void(std::string)> afterreacheventrun,
                                      engine::Ease easetype,
                                      std::shared_ptr<const engine::AudioClip> audioclip) {
    if (IconShow) IconShow->sprite = iconshow;
    const engine::Vec3 destination = target ? target->WorldPosition() : node().WorldPosition();
    engine::Ref<engine::Node> self(GetNode());
    GetEngine()
        .Tweens()
        .Move(node(), destination, MoveSpeed)
        .SetEase(easetype)
        .OnComplete([self, amountvalue = std::move(amountvalue),
                     afterreacheventrun = std::move(afterreacheventrun), audioclip = std::move(audioclip)] {
            // Hiding comes last: it returns the icon to the pool, and a fly-in started from this
            // callback must not take the icon while its arrival is still running.
            if (afterreacheventrun) afterreacheventrun(amountvalue);
            if (audioclip) economy_slots::PlaySound(audioclip);
            if (engine::Node* icon = self.Get()) icon->SetActive(false);
        });
}

} // namespace game
