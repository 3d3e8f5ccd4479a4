/*
 * Runs a purchase popup that slides in, offers buying or a rewarded advertisement, and slides out
 * again. BuyDataSet fills the texts and stores the callbacks, which the buttons later call with
 * the stored item button. The popup switches off taps on the background image while it lives;
 * overlapping popups pass on the flag's earlier value, and the last to go restores it.
 */
#include "game/wardrobe/popups/BuyPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/ADManager.h"
#include "game/ui/SoundSlots.h"
#include "game/wardrobe/CategoryManagerScript.h"

namespace game {

namespace {
// Another live buy popup under the same background (two can be open for a moment when a
// second opens before the first has arrived).
BuyPopup* OtherBuyPopup(const engine::Node& background, const BuyPopup& self) {
    for (const auto& child : background.Children())
        if (child->IsAlive())
            if (auto* other = child->GetComponent<BuyPopup>(); other && other != &self) return other;
    return nullptr;
}
} // namespace

void BuyPopup::Awake() {
    engine::Node* parent = GetNode()->Parent();
    engine::Image* background = parent ? parent->GetComponent<engine::Image>() : nullptr;
    if (!background) return;
    m_background = background;
    const BuyPopup* other = OtherBuyPopup(*parent, *this);
    // With another popup open the flag already reads false, so its remembered value is copied
    // instead. If the flag began as true, the first popup stores true and sets false, the second
    // copies true, and the last to go restores true.
    m_backgroundWasTarget = other ? other->m_backgroundWasTarget : background->raycastTarget;
    background->raycastTarget = false;
}

void BuyPopup::OnDestroy() {
    engine::Image* background = m_background.Get();
    if (!background) return;
    // The last buy popup to go gives the background its taps back.
    if (BuyPopup* other = OtherBuyPopup(*background->GetNode(), *this)) {
        other->m_backgroundWasTarget = m_backgroundWasTarget;
        return;
    }
    background->raycastTarget = m_backgroundWasTarget;
}

void BuyPopup::BuyDataSet(int price, std::string currencyicon, ItemButtonCallback buycallback,
                          ItemButtonCallback watchadcallback, CategoryItemButtonScript* categoryitembutton) {
    const std::string priceText = std::to_string(price);
    if (BuyPriceText) BuyPriceText->text = priceText;
    if (ButtonBuyPriceText) ButtonBuyPriceText->text = priceText;
    if (CurrencyIcon) CurrencyIcon->sprite = currencyicon;
    if (ButtonCurrencyIcon) ButtonCurrencyIcon->sprite = currencyicon;
    BuyCallBack = std::move(buycallback);
    WatchAdCallBack = std::move(watchadcallback);
    CategoryItemButton = categoryitembutton;
    if (MovePanel)
        GetEngine()
            .Tweens()
            .LocalMove(*MovePanel, MovePosition, SlideTime)
            .SetDelay(SlideDelay)
            .SetEase(engine::Ease::OutBack);
    // Set at once rather than when the slide ends, so the close button already works during the
    // delay.
    PanelOpen = true;
}

void BuyPopup::BuyFunction() {
    // A copy: the callback may close this popup.
    if (ItemButtonCallback buy = BuyCallBack) buy(CategoryItemButton);
    slots::PlayButtonSound();
}

void BuyPopup::WatchADForSpecificTime() {
    slots::PlayButtonSound();
    engine::Ref<BuyPopup> self(this);
    ADManager::OfferRewardedAd([self] {
        if (BuyPopup* popup = self.Get()) popup->WatchAdFunction();
    });
}

void BuyPopup::WatchAdFunction() {
    if (ItemButtonCallback watched = WatchAdCallBack) watched(CategoryItemButton);
}

void BuyPopup::CloseButtonFunction() {
    if (!PanelOpen) return;
    // Cleared before the slide out, so a second tap during it starts no second slide and plays no
    // second sound.
    PanelOpen = false;
    slots::PlayButtonSound();
    if (!MovePanel) return;
    engine::Ref<BuyPopup> self(this);
    auto& tweens = GetEngine().Tweens();
    // A slide-in still waiting for its delay must not pull the panel back up.
    tweens.Kill(*MovePanel);
    tweens.LocalMove(*MovePanel, DefaultPosition, SlideTime).SetEase(engine::Ease::InBack).OnComplete([self] {
        BuyPopup* popup = self.Get();
        if (!popup) return;
        CategoryManagerScript::CategoryObjectDefault();
        // Copied first because closing may take the popup and its members with it; the earlier
        // item is put back last, after the popup has closed.
        std::function<void()> closed = popup->CloseCallBack;
        popup->Close();
        if (closed) closed();
        CategoryManagerScript::PreviousCategoryItemSelect();
    });
}

} // namespace game
