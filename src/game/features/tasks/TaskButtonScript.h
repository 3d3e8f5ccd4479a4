#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One row of the task popup: the task's wording, its progress bar, its reward and the
// claim, advertisement-claim and skip buttons. It decides nothing: its buttons call the
// callbacks the task manager gave it with DataSet.
class TaskButtonScript : public engine::Component {
public:
    using RowCallback = std::function<void(TaskButtonScript*)>;

    // --- layout fields ---
    engine::Text* DescriptionText = nullptr;
    engine::Image* RewardImage = nullptr;
    // Filled from the left by the task's progress (capped at full).
    engine::Image* FillerBar = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Text* MultiplierText = nullptr;
    // The advertisement claim: shown only for a finished task.
    engine::Node* WatchAdButton = nullptr;
    // The plain claim: interactive only for a finished task.
    engine::Button* RewardClaimButton = nullptr;

    // --- state ---
    int32_t TaskIndex = -1;
    RowCallback TaskCompleteCallBack;
    RowCallback TaskWatchAdRewardClaimCallBack;
    RowCallback TaskSkipCallBack;

    static constexpr float AnimateTime = 0.35f;

    void DataSet(int32_t taskindex, std::string rewardicon, int32_t currentvalue, int32_t maxvalue,
                 int32_t reward, std::string description, int32_t multiplier, RowCallback taskcomplete,
                 RowCallback taskwatchad, RowCallback taskskip);
    // The plain claim button.
    void RewardClaim();
    // The advertisement claim button: the reward comes with a watched advertisement only.
    void WatchAdRewardClaim();
    // The skip button: the task is done without a reward after a watched advertisement.
    void SkipWatchAd();
    void WatchAdRewardClaimRewardReveice();
    void WatchAdSkipRewardRecenve();
    // Shrinks the row away and then deactivates it (no task left for it).
    void HideRow();
};

} // namespace game
