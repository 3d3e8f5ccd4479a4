/*
 * Runs the outcome, reward and exit logic shared by the results popups. StartDataSet resets the
 * display and must come before FillAndStart, which shows the outcome, sets the base reward and
 * starts two routines: the moving multiplier and the delayed skip button. The player then takes
 * the multiplied reward through an ad or the base reward through skip. Both paths meet in PayOnce,
 * whose m_paid flag lets one payment through and which starts the timed return to the next scene.
 */
#include "game/match/popups/ResultPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/ADManager.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/match/MatchSlots.h"
#include "game/match/popups/MultiplierShowScript.h"
#include "game/persistence/SaveTransaction.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

namespace {
// Routines are stopped by name, so each start and its matching StopRoutine must use the same
// constant.
constexpr const char* MultiplierRoutine = "MultiplierAnimationStart";
constexpr const char* SkipRoutine = "SkipButtonTimeDelay";
constexpr const char* LeaveRoutine = "NextSceneLoadTimeDelay";
} // namespace

void ResultPopup::FadeInContent() {
    InnerCanvasGroup->alpha = 0;
    GetEngine().Tweens().Fade(*InnerCanvasGroup, 1.f, FadeTime);
}

std::string ResultPopup::PlayerDisplayName() {
    return match_rules::PlayerDisplayName(match_slots::GetPlayerName());
}

void ResultPopup::StartDataSet() {
    // The bar's length is taken from the cells here, and MultiplierStep depends on it. Cells added
    // after this call would not be visited.
    MultiplierTotalLength = int32_t(MultiplierShow.size());
    VictoryObject->SetActive(false);
    FailedObject->SetActive(false);
    SkipButton->SetActive(false);
    MultiplierText->text = "X1";
    for (size_t i = 0; i < MultiplierShow.size(); ++i)
        MultiplierShow[i]->TextUpdate(match_rules::MultiplierAt(MultiplierValue, int32_t(i)));
}

void ResultPopup::FillAndStart(bool WinStatus, const std::string& kind) {
    // Called before the win or lose branch, and virtual, so a derived popup can add its own
    // banners or crowns for the same outcome.
    PlayerCrownAndScoreBg(WinStatus);
    if (WinStatus) {
        // The level advance and the daily-task count are saved together or not at all.
        SaveTransaction levelComplete;
        WinFunction(kind);
        match_slots::AddTaskLevelComplete();
    } else {
        LoseFunction(kind);
    }
    StartRoutine(MultiplierRoutine, MultiplierAnimationStart());
    StartRoutine(SkipRoutine, SkipButtonTimeDelay());
}

void ResultPopup::PlayerCrownAndScoreBg(bool status) {
    VictoryObject->SetActive(status);
    FailedObject->SetActive(!status);
    PlayerCrown->SetActive(status);
    PlayerScoreBg->SetActive(status);
}

void ResultPopup::WinFunction(const std::string& kind) {
    // This is the base reward. The multiplier is applied later, in RewardReceiveFunction, and the
    // skip button pays this amount unchanged.
    Reward = match_rules::OutcomeReward(true, StaticVariableScript::WinReward, StaticVariableScript::LoseReward);
    RewardAmountText->text = "+" + std::to_string(Reward);
    match_slots::LevelComplete();
    match_slots::LevelCompleteAnaltyics(StaticVariableScript::CurrentMode, StaticVariableScript::CurrentLevel, kind);
}

void ResultPopup::LoseFunction(const std::string& kind) {
    Reward = match_rules::OutcomeReward(false, StaticVariableScript::WinReward, StaticVariableScript::LoseReward);
    RewardAmountText->text = "+" + std::to_string(Reward);
    match_slots::GameOverAnaltyics(StaticVariableScript::CurrentMode, StaticVariableScript::CurrentLevel, kind);
    match_slots::PlayLevelFailedSound();
}

void ResultPopup::MultiplierStep() {
    // With no cells, Multiplier keeps its initial value of 1.
    if (MultiplierShow.empty()) return;
    if (MultiplierShowScript* cell = MultiplierShow[size_t(MultiplerCounter)]) cell->SelectImageStatus(false);
    const match_rules::MultiplierCursor next =
        match_rules::StepMultiplier({MultiplerCounter, FarwordCheck}, MultiplierTotalLength);
    MultiplerCounter = next.counter;
    FarwordCheck = next.forward;
    // Multiplier, the text and the lit cell change together in one step, so the amount paid
    // matches what the player sees.
    Multiplier = match_rules::MultiplierAt(MultiplierValue, MultiplerCounter);
    MultiplierText->text = "X" + std::to_string(Multiplier);
    if (MultiplierShowScript* cell = MultiplierShow[size_t(MultiplerCounter)]) cell->SelectImageStatus(true);
}

engine::Routine ResultPopup::MultiplierAnimationStart() {
    // Never ends by itself; it runs until WatchAdFunction or SkipButtonFunction stops it by name.
    while (true) {
        MultiplierStep();
        co_await engine::Wait{MultiplierAnimationSpeed};
    }
}

engine::Routine ResultPopup::SkipButtonTimeDelay() {
    co_await engine::Wait{SkipButtonShowTime};
    SkipButton->SetActive(true);
    // Scales up to full size from whatever scale the layout gave the button, so the layout must
    // start it at zero for the pop to show.
    GetEngine().Tweens().Scale(*SkipButton, engine::Vec3::One(), SkipScaleTime).SetEase(engine::Ease::OutBack);
}

void ResultPopup::WatchAdFunction() {
    // Stopped before the ad is offered, so the multiplier showing at the tap is the one that gets
    // paid.
    StopRoutine(MultiplierRoutine);
    slots::PlayButtonSound();
    engine::Ref<ResultPopup> self(this);
    // Without an ad manager, or with no ad ready, nothing calls back: the multiplier stays
    // frozen, nothing is paid and the skip button still comes.
    ADManager::OfferRewardedAd([self] {
        if (ResultPopup* popup = self.Get()) popup->RewardReceiveFunction();
    });
}

bool ResultPopup::PayOnce(int32_t reward) {
    if (m_paid) return false;
    // Set before the effects run, so a call that comes back in from one of them already finds the
    // match paid.
    m_paid = true;
    EffectPerform(reward);
    RewardedButton->SetActive(false);
    SkipButton->SetActive(false);
    // A paid match always goes back, even if something closes this popup on the way (the
    // header's store opened over the results would): the timer runs on the popup
    // controller, which lives as long as the scene, and falls back to this popup without one.
    engine::Component* owner = PopupControllerScript::Instance.Get();
    if (!owner) owner = this;
    owner->StartRoutine(LeaveRoutine, LeaveAfterPayment(GetEngine(), SceneName));
    return true;
}

void ResultPopup::RewardReceiveFunction() {
    // PayOnce checks this too, but the test is needed here as well: otherwise a late ad reward
    // would multiply Reward after the skip had paid it.
    if (m_paid) return;
    Reward = match_rules::RewardPaid(Reward, Multiplier);
    PayOnce(Reward);
    // If the ad finished within the skip delay, the timer would otherwise switch the skip button
    // back on after PayOnce hid it.
    StopRoutine(SkipRoutine);
}

void ResultPopup::SkipButtonFunction() {
    if (!PayOnce(Reward)) return;
    StopRoutine(MultiplierRoutine);
    slots::PlayButtonSound();
    ADManager::OfferFullScreenAD();
}

void ResultPopup::EffectPerform(int32_t reward) {
    RewardBlastParticleControllerScript::RewardBlastParticlePlay(CurrencyManagerScript::GetCurrencyIcon(0));
    CurrencyManagerScript::CoinRewardAddAnimation(reward);
    match_slots::PlayCoinBlastSound();
}

// Static, with the scene name taken by value, so the routine can outlive the popup that started
// it. The waits add up to 1.5 + 0.5 = 2 s before the scene change begins.
engine::Routine ResultPopup::LeaveAfterPayment(engine::Engine& engine, std::string sceneName) {
    co_await engine::Wait{AdOfferDelay};
    ADManager::OfferFullScreenAD();
    co_await engine::Wait{SceneLoadDelay};
    // The scene name is copied into the lambda because the fade may call it after this routine has
    // finished and its own copy is gone.
    auto load = [&engine, sceneName] { engine.Scenes().LoadScene(sceneName); };
    if (PopupControllerScript::Instance.Get())
        PopupControllerScript::FadeOutPanelOpen(load);
    else
        load();
}

} // namespace game
