/*
 * Fills a task row and forwards its button presses to the callbacks given by DataSet. The plain
 * claim calls back at once, while the advertisement claim and the skip do so only from the
 * advertisement's reward. Each callback receives the row itself, so one function can serve several
 * rows and tell them apart by TaskIndex.
 */
#include "game/features/tasks/TaskButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/FeatureServices.h"
#include "game/ui/SoundSlots.h"

#include <algorithm>

namespace game {

void TaskButtonScript::DataSet(int32_t taskindex, std::string rewardicon, int32_t currentvalue,
                               int32_t maxvalue, int32_t reward, std::string description, int32_t multiplier,
                               RowCallback taskcomplete, RowCallback taskwatchad, RowCallback taskskip) {
    TaskIndex = taskindex;
    if (RewardImage) RewardImage->sprite = std::move(rewardicon);
    // A maximum of 0 would divide by zero; the loader refuses it, and such a task counts as done.
    const float fraction = maxvalue > 0 ? float(currentvalue) / float(maxvalue) : 1.f;
    // Progress of 3 out of 5 fills 0.6 of the bar; 7 out of 5 gives 1.4 and is capped at 1.
    if (FillerBar) FillerBar->fillAmount = std::clamp(fraction, 0.f, 1.f);
    if (RewardText) RewardText->text = std::to_string(reward);
    if (DescriptionText) DescriptionText->text = std::move(description);
    if (MultiplierText) MultiplierText->text = std::to_string(multiplier) + "X";
    TaskCompleteCallBack = std::move(taskcomplete);
    TaskWatchAdRewardClaimCallBack = std::move(taskwatchad);
    TaskSkipCallBack = std::move(taskskip);
    // Compares the raw values and not the fraction, so rounding plays no part. A finished task
    // gets both claims; an unfinished one hides the advertisement claim but keeps the plain one
    // visible and disabled.
    const bool finished = currentvalue >= maxvalue;
    if (WatchAdButton) WatchAdButton->SetActive(finished);
    if (RewardClaimButton) RewardClaimButton->interactable = finished;
    // Grows from the row's current scale, so the pop is visible only if the row was smaller
    // beforehand, as after HideRow.
    GetEngine().Tweens().Scale(node(), engine::Vec3::One(), AnimateTime).SetEase(engine::Ease::OutBack);
}

void TaskButtonScript::RewardClaim() {
    slots::PlayButtonSound();
    if (TaskCompleteCallBack) TaskCompleteCallBack(this);
}

void TaskButtonScript::WatchAdRewardClaim() {
    slots::PlayButtonSound();
    // The row may be destroyed before the advertisement ends, so the reward looks it up again and
    // does nothing if it is gone.
    engine::Ref<TaskButtonScript> self(this);
    features::OfferRewardedAd([self] {
        if (TaskButtonScript* row = self.Get()) row->WatchAdRewardClaimRewardReveice();
    });
}

void TaskButtonScript::SkipWatchAd() {
    slots::PlayButtonSound();
    engine::Ref<TaskButtonScript> self(this);
    features::OfferRewardedAd([self] {
        if (TaskButtonScript* row = self.Get()) row->WatchAdSkipRewardRecenve();
    });
}

void TaskButtonScript::WatchAdRewardClaimRewardReveice() {
    if (TaskWatchAdRewardClaimCallBack) TaskWatchAdRewardClaimCallBack(this);
}

void TaskButtonScript::WatchAdSkipRewardRecenve() {
    if (TaskSkipCallBack) TaskSkipCallBack(this);
}

void TaskButtonScript::HideRow() {
    // The tween can outlast the row, hence the weak reference to the node. Deactivation waits for
    // the end, as doing it at once would hide the shrinking.
    engine::Ref<engine::Node> row(&node());
    GetEngine()
        .Tweens()
        .Scale(node(), engine::Vec3{0, 0, 0}, AnimateTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([row] {
            if (engine::Node* n = row.Get()) n->SetActive(false);
        });
}

} // namespace game
