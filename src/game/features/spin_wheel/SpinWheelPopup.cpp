/*
 * Connects the popup's texts and buttons to the wheel and to the manager's events. PanelOpen fills
 * the sectors and fades the panel in, and the two spin buttons lead either to the paid spin or to
 * an advertisement whose reward comes back to RewardReceive. The limit on advertisement spins is
 * kept in static state outside the popup, so the button's visibility is refreshed after each use.
 * Closing fades out before the popup goes away.
 */
#include "game/features/spin_wheel/SpinWheelPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/features/FeatureServices.h"
#include "game/features/spin_wheel/SpinWheelControllerScript.h"
#include "game/features/spin_wheel/SpinWheelCurrencyScript.h"
#include "game/features/spin_wheel/SpinWheelManagerScript.h"
#include "game/features/spin_wheel/SpinWheelWatchAdScript.h"

namespace game {

EventClass* SpinWheelPopup::Events() {
    return SpinWheelManagerScript::Instance ? &SpinWheelManagerScript::Instance->eventClass : nullptr;
}

void SpinWheelPopup::OnEnable() {
    // Connected only while enabled; OnDisable releases it, so the captured this isn't called on a
    // disabled popup.
    m_buyText = SpinWheelManagerScript::SpinBuyTextUpdate.Connect([this](int price) { BuyPriceUpdate(price); });
}

void SpinWheelPopup::OnDisable() {
    m_buyText.Release();
}

void SpinWheelPopup::Start() {
    if (MaxAdText) MaxAdText->text = "Max " + std::to_string(SpinWheelWatchAdScript::TempMaxWatchAd) + " time a day";
    BuyPriceUpdate(SpinWheelCurrencyScript::TempCurrencyRequiredforSpin);
    ShowWatchAdButton();
}

void SpinWheelPopup::ShowWatchAdButton() {
    if (WatchAdButton) WatchAdButton->SetActive(SpinWheelWatchAdScript::WatchAdButtonStatus());
}

void SpinWheelPopup::PanelOpen(const std::vector<SpinWheelReward>& spinWheelReward) {
    if (canvasGroup) canvasGroup->alpha = 0;
    // The wheel fills its next free sector on each call and nothing here rewinds it, so this
    // expects one opening per popup.
    if (SpinWheel)
        for (const SpinWheelReward& reward : spinWheelReward)
            SpinWheel->SpinWheelItemDataSet(reward.RewardIcon, reward.RewardTitle, reward.Reward, reward.RewardCallBack);
    if (canvasGroup) GetEngine().Tweens().Fade(*canvasGroup, 1.f, FadeTime);
    if (EventClass* events = Events()) events->ButtonClickSoundPlay();
    ShowWatchAdButton();
}

void SpinWheelPopup::SpinWheelStart() {
    if (SpinWheel) SpinWheel->StartSpin();
}

void SpinWheelPopup::WatchAdFunction() {
    EventClass* events = Events();
    if (!events) return;
    events->ButtonClickSoundPlay();
    engine::Ref<SpinWheelPopup> self(this);
    // The advertisement can finish after the popup has closed; the Ref then finds nothing and no
    // spin is used up.
    events->WatchAdSpin([self] {
        if (SpinWheelPopup* popup = self.Get()) popup->RewardReceive();
    });
}

void SpinWheelPopup::RewardReceive() {
    // A late reward while the wheel already turns, or past the day's limit, spins nothing
    // and uses up nothing.
    if (!SpinWheel || SpinWheel->IsSpinning() || !SpinWheelWatchAdScript::WatchAdButtonStatus()) return;
    SpinWheel->AllspinWheelItemHighlightDisable();
    SpinWheel->StartSpin(std::function<void()>{});
    // Counted when the spin starts, not when the advertisement is requested, so an abandoned one
    // costs nothing. The button is refreshed afterwards because this spin may have been the day's
    // last.
    SpinWheelWatchAdScript::SetWatchAdCounterValue();
    ShowWatchAdButton();
}

void SpinWheelPopup::PanelClose() {
    // A second press during the fade would otherwise start another fade and run CloseCallBack
    // again.
    if (m_closing) return;
    m_closing = true;
    if (EventClass* events = Events()) events->ButtonClickSoundPlay();
    engine::Ref<SpinWheelPopup> self(this);
    if (canvasGroup)
        GetEngine().Tweens().Fade(*canvasGroup, 0.f, FadeTime).OnComplete([self] {
            if (SpinWheelPopup* popup = self.Get()) popup->Close();
            // Outside the check on purpose: the return to the map happens even if the popup was
            // destroyed during the fade.
            features::ReturnToMap();
        });
    // Runs at once, while the panel is still fading, so the callback must not assume that the
    // popup has gone.
    if (CloseCallBack) CloseCallBack();
}

void SpinWheelPopup::BuyPriceUpdate(int price) {
    if (BuyAmountText) BuyAmountText->text = std::to_string(price);
}

} // namespace game
