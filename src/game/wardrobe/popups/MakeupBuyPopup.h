#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <string>

namespace game {

class CategoryItemButtonScript;

// The makeup purchase popup: a dimmed, centred panel with the item's icon, its price, a
// buy button and a watch-advertisement button. Like the clothing popup it only hands the
// item's button to the makeup controller's callbacks. Opened only by
// PopupControllerScript::MakeupBuyPanelOpen.
//
// Two ways of closing: CloseButtonFunction leaves the look as it is; PanelClose (the
// layout's close button) also dresses the last unlocked makeup item again.
class MakeupBuyPopup : public Popup, public IMakeupBuyPopup {
public:
    // --- layout fields ---
    engine::Node* InnerPanel = nullptr;
    engine::Image* MakeupImage = nullptr;
    engine::Text* BuyPriceText = nullptr;
    engine::Text* BuyButtonPriceText = nullptr;
    engine::Image* CurrencyImage = nullptr;
    engine::Image* ButtonCurrencyImage = nullptr;

    // --- state ---
    CategoryItemButtonScript* MakeupItemButton = nullptr;
    ItemButtonCallback BuyCallBack;
    ItemButtonCallback WatchAdCallBack;

    // Seconds of the grow and the shrink.
    static constexpr float PanelScaleTime = 0.35f;

    // Called by the popup controller when the popup has arrived: fills the icon, both
    // prices and both currency icons, keeps the callbacks and the button, grows the panel.
    void PanelDataSet(std::string makeupicon, int buyprice, std::string currencyicon,
                      ItemButtonCallback buycallback, ItemButtonCallback watchadcallback,
                      CategoryItemButtonScript* makeupitembutton) override;
    // The buy button.
    void BuyFunction();
    // The watch-advertisement button: asks the ad manager (when there is one) for a
    // rewarded advertisement that ends in WatchAdRewardReceive.
    void WatchAdFunction();
    void WatchAdRewardReceive();
    // Shrinks the panel, then closes and fades the background out; the look stays.
    void CloseButtonFunction();
    // Shrinks the panel and fades the background out at once, then closes and dresses the
    // last unlocked makeup item again.
    void PanelClose();

private:
    // Shrinks the panel, then runs `finish` (which closes the popup) unless the popup is
    // gone by then. False, and nothing done, while a close is under way or without a panel.
    bool ShrinkThenClose(void (*finish)(MakeupBuyPopup& popup));

    // A close has begun; further closes are ignored.
    bool m_closing = false;
};

} // namespace game
