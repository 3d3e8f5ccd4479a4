#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One pooled button of an item strip (clothing or makeup): the item's icon and, while the
// item is locked, its price tag (currency icon and price). The controller that fills it
// decides what a click does; the button only reports its index and itself.
class CategoryItemButtonScript : public engine::Component {
public:
    using SelectCallBack = std::function<void(int32_t, CategoryItemButtonScript*)>;

    // --- layout fields ---
    engine::Button* CategoryItemButton = nullptr;
    engine::Image* CategoryItemImage = nullptr;
    engine::Text* CategoryBuyPriceText = nullptr;
    // The price tag, shown exactly while the item is locked.
    engine::Node* CategoryBuyObject = nullptr;
    engine::Image* CurrencyImage = nullptr;

    // --- state ---
    int32_t CategoryItemIndex = 0;
    SelectCallBack CategoryItemSelectCallBack;

    // Stores the index and callback, shows the icon, writes the price in decimal, shows
    // the currency icon and shows the price tag exactly when `unlockedcheck` is false.
    void SetData(int32_t categoryitemindex, std::string categoryitemicon, int32_t buyprice,
                 std::string currencyicon, bool unlockedcheck, SelectCallBack categoryitemselectcallback);
    // The button's click: the callback with the index and this button, then the gameplay
    // tutorial hears that an item was chosen (when there is a tutorial).
    void ButtonClick();

protected:
    void Awake() override;

private:
    engine::Connection m_click;
};

} // namespace game
