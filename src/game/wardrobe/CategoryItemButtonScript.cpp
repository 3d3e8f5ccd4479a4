/*
 * Fills one pooled item button and passes its click first to the callback given to SetData, then
 * to the gameplay tutorial if there is one.
 */
#include "game/wardrobe/CategoryItemButtonScript.h"

#include "game/tutorials/GamePlayTutorialScript.h"

namespace game {

void CategoryItemButtonScript::Awake() {
    if (CategoryItemButton) m_click = CategoryItemButton->AddListener([this] { ButtonClick(); });
}

// The callback, index and price tag state are overwritten together on each fill, so a reused
// button does not answer for the item it held before.
void CategoryItemButtonScript::SetData(int32_t categoryitemindex, std::string categoryitemicon,
                                       int32_t buyprice, std::string currencyicon, bool unlockedcheck,
                                       SelectCallBack categoryitemselectcallback) {
    CategoryItemSelectCallBack = std::move(categoryitemselectcallback);
    CategoryItemIndex = categoryitemindex;
    if (CategoryItemImage) CategoryItemImage->sprite = std::move(categoryitemicon);
    if (CategoryBuyPriceText) CategoryBuyPriceText->text = std::to_string(buyprice);
    if (CurrencyImage) CurrencyImage->sprite = std::move(currencyicon);
    if (CategoryBuyObject) CategoryBuyObject->SetActive(!unlockedcheck);
}

void CategoryItemButtonScript::ButtonClick() {
    // A copy: the callback may refill this very button, replacing itself.
    if (SelectCallBack callback = CategoryItemSelectCallBack) callback(CategoryItemIndex, this);
    // Looked up only after the callback has returned, so the tutorial is told once the choice has
    // been handled.
    if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
        tutorial->StartTutorialCompleteFunction();
}

} // namespace game
