/*
 * Fills and animates a purchase panel and passes the player's choice on through stored callbacks.
 * Until PanelDataSet has stored them, a tap on buy only plays the sound. Both ways of closing go
 * through ShrinkThenClose, which accepts the first request, refuses later ones and runs the
 * caller's last step when the shrink completes.
 */
#include "game/wardrobe/popups/MakeupBuyPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/ADManager.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace game {

void MakeupBuyPopup::PanelDataSet(std::string makeupicon, int buyprice, std::string currencyicon,
                                  ItemButtonCallback buycallback, ItemButtonCallback watchadcallback,
                                  CategoryItemButtonScript* makeupitembutton) {
    if (MakeupImage) MakeupImage->sprite = std::move(makeupicon);
    const std::string priceText = std::to_string(buyprice);
    if (BuyPriceText) BuyPriceText->text = priceText;
    if (BuyButtonPriceText) BuyButtonPriceText->text = priceText;
    if (CurrencyImage) CurrencyImage->sprite = currencyicon;
    if (ButtonCurrencyImage) ButtonCurrencyImage->sprite = currencyicon;
    BuyCallBack = std::move(buycallback);
    WatchAdCallBack = std::move(watchadcallback);
    MakeupItemButton = makeupitembutton;
    if (InnerPanel) {
        // Zero first, so that the tween grows the panel from nothing; OutBack overshoots a little
        // before settling at 1.
        InnerPanel->SetLocalScale({0, 0, 0});
        GetEngine()
            .Tweens()
            .Scale(*InnerPanel, engine::Vec3::One(), PanelScaleTime)
            .SetEase(engine::Ease::OutBack);
    }
}

void MakeupBuyPopup::BuyFunction() {
    // A copy: the callback may close this popup.
    if (ItemButtonCallback buy = BuyCallBack) buy(MakeupItemButton);
    slots::PlayButtonSound();
}

void MakeupBuyPopup::WatchAdFunction() {
    slots::PlayButtonSound();
    // The reward can arrive after the popup is gone, so the callback holds a Ref and asks it again
    // instead of capturing this.
    engine::Ref<MakeupBuyPopup> self(this);
    ADManager::OfferRewardedAd([self] {
        if (MakeupBuyPopup* popup = self.Get()) popup->WatchAdRewardReceive();
    });
}

void MakeupBuyPopup::WatchAdRewardReceive() {
    if (ItemButtonCallback watched = WatchAdCallBack) watched(MakeupItemButton);
}

void MakeupBuyPopup::CloseButtonFunction() {
    const bool started = ShrinkThenClose([](MakeupBuyPopup& popup) {
        // Copied before Close, after which the popup and its fields may no longer exist.
        std::function<void()> closed = popup.CloseCallBack;
        popup.Close();
        if (closed) closed();
    });
    if (started) slots::PlayButtonSound();
}

void MakeupBuyPopup::PanelClose() {
    const bool started = ShrinkThenClose([](MakeupBuyPopup& popup) {
        popup.Close();
        MakeupManagerScript::PreviousMakeupItemSelect();
    });
    // A refused close must not run the callback or the sound a second time.
    if (!started) return;
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

bool MakeupBuyPopup::ShrinkThenClose(void (*finish)(MakeupBuyPopup& popup)) {
    if (m_closing || !InnerPanel) return false;
    // Set before the tween starts and not cleared afterwards, so a second tap during the 0.35 s
    // shrink gets false and finish cannot run twice.
    m_closing = true;
    engine::Ref<MakeupBuyPopup> self(this);
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, {0, 0, 0}, PanelScaleTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, finish] {
            if (MakeupBuyPopup* popup = self.Get()) finish(*popup);
        });
    return true;
}

} // namespace game
