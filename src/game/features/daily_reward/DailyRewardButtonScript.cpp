/*
 * Shows one day of the calendar: caption, background, tick and the rewards its slots have room
 * for. The long SetData fills in the contents and then calls the short one, which can also be used
 * alone to change just the state. That state drives the icons' pulse and the particles, and
 * OnDisable halts both. Every object it touches is optional and skipped when unset.
 */
#include "game/features/daily_reward/DailyRewardButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void DailyRewardButtonScript::Awake() {
    // The tile starts locked, and nothing below unlocks it.
    if (RewardButton) RewardButton->interactable = false;
}

void DailyRewardButtonScript::OnDisable() {
    // Paused and not killed: the pulse stays attached to the icon until AnimationObject(true)
    // replaces it.
    for (DailyRewardButtonData& slot : ButtonData)
        if (slot.RewardIcon) GetEngine().Tweens().Pause(*slot.RewardIcon->GetNode());
    ShowParticles(false);
}

void DailyRewardButtonScript::SetData(std::string bgimage, int32_t day, const std::vector<RewardData>& rewarddata,
                                      bool particlecheck, bool effectimage, engine::Color textcolor,
                                      bool TickCheck) {
    ButtonID = day;
    if (DayText) {
        // Days count from 0 in the data and from 1 on screen, so day 0 reads "REWARD 1".
        DayText->text = "REWARD " + std::to_string(day + 1);
        DayText->color = textcolor;
    }
    if (BGImage) BGImage->sprite = std::move(bgimage);
    SetData(particlecheck, effectimage, TickCheck);
    // Ends with the shorter list: with two slots and one reward, the second slot keeps its earlier
    // picture and text.
    for (size_t j = 0; j < ButtonData.size() && j < rewarddata.size(); ++j) {
        DailyRewardButtonData& slot = ButtonData[j];
        if (slot.RewardIcon) slot.RewardIcon->sprite = rewarddata[j].RewardIcon;
        if (slot.RewardAmountText) {
            slot.RewardAmountText->text = rewarddata[j].RewardTitle;
            slot.RewardAmountText->color = textcolor;
        }
    }
}

void DailyRewardButtonScript::SetData(bool particlecheck, bool effectimage, bool TickCheck) {
    if (ClaimRewardTick) ClaimRewardTick->SetActive(TickCheck);
    // The outline is only switched off here; a true `effectimage` leaves it as it was.
    if (!effectimage && TextOutLine) TextOutLine->SetActive(false);
    AnimationObject(particlecheck);
    ShowParticles(particlecheck);
}

void DailyRewardButtonScript::AnimationObject(bool AnimationCheck) {
    auto& tweens = GetEngine().Tweens();
    for (DailyRewardButtonData& slot : ButtonData) {
        if (!slot.RewardIcon) continue;
        engine::Node& icon = *slot.RewardIcon->GetNode();
        if (AnimationCheck) {
            // One pulse per icon: a refresh of the calendar does not stack another.
            tweens.Kill(icon);
            // The killed pulse may have left the icon half grown, so the size returns to 1 before
            // the new pulse starts from it.
            icon.SetLocalScale(engine::Vec3::One());
            // -1 repeats without end, and Yoyo plays every second pass backwards, so the icon
            // shrinks back instead of jumping.
            tweens.Scale(icon, engine::Vec3{PulseScale, PulseScale, PulseScale}, PulseTime)
                .SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            tweens.Pause(icon);
            // Pausing freezes the icon at its current size, so the normal one is restored by hand.
            icon.SetLocalScale(engine::Vec3::One());
        }
    }
}

void DailyRewardButtonScript::ShowParticles(bool show) {
    for (DailyRewardButtonData& slot : ButtonData)
        if (slot.ParticleObject) slot.ParticleObject->SetActive(show);
}

void DailyRewardButtonScript::IconsVisible(bool status) {
    for (DailyRewardButtonData& slot : ButtonData)
        if (slot.RewardIcon) slot.RewardIcon->GetNode()->SetActive(status);
}

} // namespace game
