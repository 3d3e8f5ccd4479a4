/*
 * Shows either the claim buttons or the countdown, and turns the two kinds of claim into
 * DailyRewardScript::ClaimReward calls. PanelOpen supplies the starting state, the multiplier and
 * a callback for closing; from then on static slots change the timer text, the button row and the
 * icons. The plain claim pays at once, while the advertisement claim runs through a callback and a
 * short routine before it pays.
 */
#include "game/features/daily_reward/DailyRewardPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/FeatureServices.h"
#include "game/features/daily_reward/DailyRewardButtonScript.h"
#include "game/features/daily_reward/DailyRewardScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void DailyRewardPopup::OnEnable() {
    m_timer = DailyRewardScript::DailyRewardTimerTextUpdate.Connect(
        [this](const std::string& without, const std::string& with) { DailyRewardTimerUpdate(without, with); });
    m_status = DailyRewardScript::ButtonStatusUpdate.Connect([this](bool status) { ButtonStatus(status); });
    m_icons = DailyRewardScript::ButtonIconDisable.Connect([this](bool status) { AllButtonIconDisable(status); });
}

void DailyRewardPopup::OnDisable() {
    m_timer.Release();
    m_status.Release();
    m_icons.Release();
}

void DailyRewardPopup::PanelOpen(bool buttonstatus, int multiplier, std::function<void()> paneldatanullcallback) {
    ButtonStatus(buttonstatus);
    MultiplierTextUpdate(multiplier);
    if (InnerCanvasGroup) {
        InnerCanvasGroup->alpha = 0;
        GetEngine().Tweens().Fade(*InnerCanvasGroup, 1.f, FadeTime);
    }
    PanelDataNullCallBack = std::move(paneldatanullcallback);
    // No readiness events without an ad manager: the button stands ready; a tap without an
    // advertisement simply pays nothing.
    WatchAdButtonStatus(true);
}

DailyRewardButtonScript* DailyRewardPopup::GetDailyRewardButton(int buttonindex) {
    if (buttonindex < 0 || size_t(buttonindex) >= dailyRewardButton.size()) return nullptr;
    return dailyRewardButton[size_t(buttonindex)];
}

void DailyRewardPopup::ButtonStatus(bool status) {
    if (ButtonParent) ButtonParent->SetActive(status);
    if (DailyRewardTimerText) DailyRewardTimerText->GetNode()->SetActive(!status);
}

void DailyRewardPopup::MultiplierTextUpdate(int multiplier) {
    multipliervalue = multiplier;
    if (MultiplierText) MultiplierText->text = "X" + std::to_string(multiplier);
}

void DailyRewardPopup::DailyRewardTimerUpdate(const std::string& /*timewithoutsign*/,
                                              const std::string& timewithsign) {
    if (DailyRewardTimerText) DailyRewardTimerText->text = timewithsign;
}

void DailyRewardPopup::AllButtonIconDisable(bool status) {
    for (DailyRewardButtonScript* button : dailyRewardButton)
        if (button) button->IconsVisible(status);
}

void DailyRewardPopup::WatchAdButtonStatus(bool status) {
    if (LoadingObject) LoadingObject->SetActive(!status);
    if (MultiplierObject) MultiplierObject->SetActive(status);
    if (MultiplierButton) MultiplierButton->interactable = status;
}

void DailyRewardPopup::RewardClaim() {
    RewardReceive(1);
    ButtonStatus(false);
}

void DailyRewardPopup::WatchAdRewardClaim() {
    // The advertisement can outlast the popup, so the callback holds a Ref and does nothing if the
    // popup is gone by then.
    engine::Ref<DailyRewardPopup> self(this);
    features::OfferRewardedAd([self] {
        if (DailyRewardPopup* popup = self.Get()) popup->AfterWatchAdsRewardClaim();
    });
}

void DailyRewardPopup::AfterWatchAdsRewardClaim() {
    // Hides the claim row before the delay, so neither button can be tapped again during the half
    // second until ClaimAfterAd pays.
    ButtonStatus(false);
    StartRoutine("ClaimAfterAd", ClaimAfterAd());
}

engine::Routine DailyRewardPopup::ClaimAfterAd() {
    co_await engine::Wait{AfterAdDelay};
    RewardReceive(multipliervalue);
}

// Pays nothing when no DailyRewardScript exists; ClaimReward itself refuses a day that is already
// claimed or still waiting.
void DailyRewardPopup::RewardReceive(int multiplier) {
    if (DailyRewardScript::Instance) DailyRewardScript::Instance->ClaimReward(multiplier);
}

void DailyRewardPopup::PanelCloseFunction() {
    // The flag is not reset here, so a second tap during the 0.35 second fade cannot run the
    // callbacks or start another fade.
    if (m_closing) return;
    m_closing = true;
    // Run before the fade so that DailyRewardScript lets go of its button lookup while the day
    // buttons still exist.
    if (PanelDataNullCallBack) PanelDataNullCallBack();
    PopupControllerScript::DailyRewardPanelClose();
    engine::Ref<DailyRewardPopup> self(this);
    if (InnerCanvasGroup)
        GetEngine().Tweens().Fade(*InnerCanvasGroup, 0.f, FadeTime).OnComplete([self] {
            // The popup is closed only if it still exists, but the return to the map happens
            // either way.
            if (DailyRewardPopup* popup = self.Get()) popup->Close();
            features::ReturnToMap();
        });
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

} // namespace game
