#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <string>

namespace game {

class CategoryItemButtonScript;

// The clothing purchase popup: a panel that slides up where the category bar was (the bar
// slides away as it opens) with the item's price, a buy button and a watch-advertisement
// button. It decides nothing: it hands the item's button to the wardrobe controller's
// callbacks, which check the balance, spend, record and close it through the popup
// controller. Opened only by PopupControllerScript::BuyPanelOpen.
//
// It dims nothing, and while it is open the transparent background lets taps through, so
// the player can go on trying items of the strip (a click on an unlocked one closes it).
class BuyPopup : public Popup, public IBuyPopup {
public:
    // --- layout fields ---
    engine::Node* MovePanel = nullptr;
    // The panel's local position while hidden (below the screen) and while shown.
    engine::Vec3 DefaultPosition{};
    engine::Vec3 MovePosition{};
    engine::Text* BuyPriceText = nullptr;
    engine::Text* ButtonBuyPriceText = nullptr;
    engine::Image* CurrencyIcon = nullptr;
    engine::Image* ButtonCurrencyIcon = nullptr;

    // --- state ---
    ItemButtonCallback BuyCallBack;
    ItemButtonCallback WatchAdCallBack;
    CategoryItemButtonScript* CategoryItemButton = nullptr;
    // False once a close has begun: a second close is ignored.
    bool PanelOpen = true;

    // Seconds of the slide, and of the wait before it (the category bar's slide away).
    static constexpr float SlideTime = 0.35f;
    static constexpr float SlideDelay = 0.35f;

    // Called by the popup controller when the popup has arrived: fills both prices and
    // both icons, keeps the callbacks and the button, slides the panel in.
    void BuyDataSet(int price, std::string currencyicon, ItemButtonCallback buycallback,
                    ItemButtonCallback watchadcallback,
                    CategoryItemButtonScript* categoryitembutton) override;
    // The buy button.
    void BuyFunction();
    // The watch-advertisement button: asks the ad manager (when there is one) for a
    // rewarded advertisement that ends in WatchAdFunction.
    void WatchADForSpecificTime();
    // The advertisement was watched to the end.
    void WatchAdFunction();
    // The close button: slides the panel out, then brings the category bar back, closes,
    // fades the background out and dresses the character back.
    void CloseButtonFunction();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The popup controller's background, made pass-through while this popup lives.
    engine::Ref<engine::Image> m_background;
    bool m_backgroundWasTarget = true;
};

} // namespace game
