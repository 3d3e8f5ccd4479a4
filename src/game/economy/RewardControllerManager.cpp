#include "game/economy/RewardControllerManager.h"

#include "engine/core/Object.h"
#include "game/ui/PopupControllerScript.h"

#include <string>

namespace game {

void RewardControllerManager::OnEnable() {
    m_rewardShow = RewardShow.Connect(
        [this](std::vector<ShowReward> showreward) { RewardShowFunction(std::move(showreward)); });
    m_soundPlay = RewardShowSoundPlay.Connect([this] { RewardShowSoundPlayFunction(); });
}

void RewardControllerManager::OnDisable() {
    m_rewardShow.Release();
    m_soundPlay.Release();
}

void RewardControllerManager::RewardShowFunction(std::vector<ShowReward> showreward) {
    if (RewardCollect) {
        // The payer has already taken what this list costs (gems for a spin, the day's
        // claim): it must still be granted, after the list on screen.
        if (!showreward.empty()) WaitingRewardData.push_back(std::move(showreward));
        return;
    }
    RewardCollect = true;
    ShowRewardData = std::move(showreward);
    TotalReward = int(ShowRewardData.size());
    RewardCounter = -1;
    RewardClaimFunction();
}

void RewardControllerManager::RewardClaimFunction() {
    ++RewardCounter;
    if (RewardCounter < TotalReward) {
        RewardAdd();
        return;
    }
    if (WaitingRewardData.empty()) {
        RewardCollect = false;
        return;
    }
    ShowRewardData = std::move(WaitingRewardData.front());
    WaitingRewardData.pop_front();
    TotalReward = int(ShowRewardData.size());
    RewardCounter = 0;
    RewardAdd();
}

void RewardControllerManager::RewardAdd() {
    // A copy: the grant callback may run anything, a new list for this manager included.
    const ShowReward reward = ShowRewardData[size_t(RewardCounter)];
    if (reward.RewardCallBack) reward.RewardCallBack(reward.Reward);
    if (!PopupControllerScript::Instance) {
        // No popup can open in this scene: go on, so the rest of the list is still granted.
        RewardClaimFunction();
        return;
    }
    engine::Ref<RewardControllerManager> self(this);
    PopupControllerScript::RewardShowPanelOpen(
        reward.rewardIcon, std::to_string(reward.Reward),
        [self] {
            if (RewardControllerManager* manager = self.Get()) manager->RewardClaimFunction();
        },
        RewardPopupLayer);
}

} // namespace game
