/*
 * Holds one sector's reward and passes it on when the wheel stops there. PlayHit grants nothing
 * itself: it sends the amount, icon and callback through RewardShowOrClaim, and the receiver
 * decides when to pay.
 */
#include "game/features/spin_wheel/SpinWheelItemScript.h"

#include "game/features/spin_wheel/SpinWheelManagerScript.h"

namespace game {

void SpinWheelItemScript::DataSet(std::string icon, std::string rewardtitle, int32_t reward,
                                  std::function<void(int32_t)> rewardcallback) {
    if (RewardImage) RewardImage->sprite = std::move(icon);
    if (RewardText) RewardText->text = std::move(rewardtitle);
    Reward = reward;
    RewardCallBack = std::move(rewardcallback);
}

void SpinWheelItemScript::PlayHit() {
    if (HighlightObject) HighlightObject->SetActive(true);
    // Without a manager there is no one to receive the reward, so only the highlight appears.
    if (!SpinWheelManagerScript::Instance) return;
    std::vector<ShowReward> rewards;
    rewards.emplace_back(Reward, RewardImage ? RewardImage->sprite : std::string(), RewardCallBack);
    SpinWheelManagerScript::Instance->eventClass.RewardShowOrClaim(std::move(rewards));
}

void SpinWheelItemScript::HighlightObjectDisable() {
    if (HighlightObject) HighlightObject->SetActive(false);
}

} // namespace game
