/*
 * Drives makeup from the container's data: it makes the category buttons at start, fills pooled
 * item buttons for the shown category and puts clicked items on the character's face. A click on
 * an unlocked item makes it the remembered choice and updates the score; a locked one is tried on
 * while the purchase popup is offered. Buying or watching an advertisement unlocks the item,
 * refills its button and runs the same click again, which now takes the unlocked path. The popup
 * callbacks work on MakeupIndexSave and MakeupItemIndex, so a click sets the item index before it
 * opens the popup.
 */
#include "game/wardrobe/makeup/MakeupManagerScript.h"

#include "engine/core/Object.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/persistence/SaveTransaction.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/WardrobeRules.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"

namespace game {

void MakeupManagerScript::OnEnable() {
    // Each connection is kept in m_answers because dropping it ends the answer: OnDisable only has
    // to clear the list.
    m_answers.push_back(PreviousMakeupItemSelect.Connect([this] { PreviousMakeUpItemSelectFunction(); }));
    m_answers.push_back(GetStoreCategoryData.Connect([this] { return GetStoreCategoryDataFunction(); }));
    m_answers.push_back(MakeupCategoryItemDataSet.Connect(
        [this](int32_t categoryindex) { MakeupItemShowFunction(categoryindex); }));
    m_answers.push_back(GetMakeupCategory.Connect([this] { return GetMakeupCategoryFunction(); }));
}

void MakeupManagerScript::OnDisable() {
    m_answers.clear();
}

void MakeupManagerScript::Start() {
    if (!MakeupDataContainer) return;
    auto& categories = MakeupDataContainer->CategoryData;
    // Buttons are asked for in index order because the panel stores them in the order they are
    // made, and GetSpecificCategoryButton later finds them by that position.
    for (int32_t c = 0; c < static_cast<int32_t>(categories.size()); ++c) {
        CategoryDataScriptable& category = categories[c];
        if (CategoryButtonScript* button = GetCategoryButton())
            button->SetData(
                c, category.MainIcon, [this](int32_t index) { CategorySelectFunction(index); },
                category.StartTickCheck);
    }
    // Clicks later update this list by category index, so entry c has to belong to category c.
    for (const CategoryDataStoreList& entry : wardrobe_rules::StartEntries(*MakeupDataContainer))
        TempCategoryDataStore.TempCategoryDataStoreList.push_back(entry);
    // Start items go on quietly: no change animation, no particles.
    for (int32_t c = 0; c < static_cast<int32_t>(categories.size()); ++c) {
        const auto& items = categories[c].CategoryItem;
        // Only item 0 can be put on at start. A category whose items are flagged true, false
        // starts with its first item; one flagged false, true starts with an empty face part.
        if (!items.empty() && items[0].StartItemCheck)
            MakeupDataSet(c, 0, false);
        else
            MakeupDataClear(c);
    }
    // No items yet: the panel asks for category 0 whenever the makeup area opens.
}

CategoryDataScriptable* MakeupManagerScript::Category(int32_t index) const {
    // This is the range check the other methods rely on: with three categories, 0 to 2 give a
    // category, while -1 and 3 give null.
    if (!MakeupDataContainer || index < 0 ||
        index >= static_cast<int32_t>(MakeupDataContainer->CategoryData.size()))
        return nullptr;
    return &MakeupDataContainer->CategoryData[index];
}

CategoryItemDataScriptable* MakeupManagerScript::Item(int32_t categoryindex, int32_t itemindex) const {
    // An index of -1, which PreviousMakeupItemIndex uses for "nothing chosen", gives null here
    // like any other index outside the list.
    CategoryDataScriptable* category = Category(categoryindex);
    if (!category || itemindex < 0 || itemindex >= static_cast<int32_t>(category->CategoryItem.size()))
        return nullptr;
    return &category->CategoryItem[itemindex];
}

std::string MakeupManagerScript::CurrencyIconOf(const CategoryItemDataScriptable& item) const {
    return CurrencyManagerScript::GetCurrencyIcon(static_cast<int32_t>(item.Currency));
}

void MakeupManagerScript::CategorySelectFunction(int32_t categoryindex) {
    // Without this, an item index remembered from the category being left could match an unlocked
    // item of the new one, and closing the popup would dress an item the player never chose there.
    PreviousMakeupItemIndex = -1;
    MakeupItemShowFunction(categoryindex);
}

void MakeupManagerScript::MakeupItemShowFunction(int32_t categoryindex) {
    CategoryDataScriptable* category = Category(categoryindex);
    if (!category) return;
    // The old button is released before the new one is held. When the shown category is chosen
    // again both are the same button, and this order still leaves it unselectable.
    if (CategoryButtonScript* shown = GetSpecificCategoryButton(MakeupIndexSave))
        shown->CategoryButtonStatus(true);
    MakeupIndexSave = categoryindex;
    if (CategoryButtonScript* selected = GetSpecificCategoryButton(MakeupIndexSave))
        selected->CategoryButtonStatus(false);

    // Hiding the whole pool first makes every button free for reuse: with a pool of 8 and a
    // category of 5 items, the first five are filled and the other three stay hidden.
    MakeupItemAllButtonDisable();
    for (int32_t i = 0; i < static_cast<int32_t>(category->CategoryItem.size()); ++i)
        FillItemButton(GetMakeupItemButton(), categoryindex, i);
}

void MakeupManagerScript::FillItemButton(CategoryItemButtonScript* button, int32_t categoryindex,
                                         int32_t itemindex) {
    const CategoryItemDataScriptable* item = Item(categoryindex, itemindex);
    // The button is null when the panel could not make one; that item is then left out of the
    // strip and the loop goes on.
    if (!button || !item) return;
    const std::string& icon = item->CategorySprite.empty() ? CategoryNullIcon : item->CategorySprite;
    button->SetData(itemindex, icon, item->BuyPrice, CurrencyIconOf(*item),
                    GetMakeupItemUnlockStatus(categoryindex, itemindex),
                    [this](int32_t index, CategoryItemButtonScript* clicked) {
                        MakeupItemClickFunction(index, clicked);
                    });
}

void MakeupManagerScript::MakeupItemClickFunction(int32_t categoryitemindex,
                                                  CategoryItemButtonScript* makeupitembutton) {
    // The click brings only the item index. The category is the shown one, because the strip is
    // refilled whenever MakeupIndexSave changes.
    const CategoryItemDataScriptable* item = Item(MakeupIndexSave, categoryitemindex);
    if (!item) return;
    MakeupItemIndex = categoryitemindex;
    MakeupItemButton = makeupitembutton;
    // A locked item is tried on too.
    MakeupDataSet(MakeupIndexSave, categoryitemindex, true);

    if (GetMakeupItemUnlockStatus(MakeupIndexSave, categoryitemindex)) {
        // Only an unlocked item becomes the remembered one. With item 2 chosen and locked item 5
        // clicked, this stays 2 while MakeupItemIndex becomes 5, so closing the popup without
        // buying dresses item 2 again.
        PreviousMakeupItemIndex = categoryitemindex;
        // Unlike clothing, an empty makeup item keeps the tick: it is never hidden again.
        MakeupButtonTickStatus(MakeupIndexSave);
        if (MakeupIndexSave < static_cast<int32_t>(TempCategoryDataStore.TempCategoryDataStoreList.size()))
            TempCategoryDataStore.TempCategoryDataStoreList[MakeupIndexSave].UpdateData(item->ItemScore);
        if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
            tutorial->MakeupItemSelectPressTutorialCompleteFunction();
        return;
    }

    // The popup may outlive neither side, but a tap can land in the frame this scene goes.
    engine::Ref<MakeupManagerScript> self(this);
    PopupControllerScript::MakeupBuyPanelOpen(
        item->CategorySprite, item->BuyPrice, CurrencyIconOf(*item),
        [self](CategoryItemButtonScript* button) {
            if (auto* manager = self.Get()) manager->ItemBuy(button);
        },
        [self](CategoryItemButtonScript* button) {
            if (auto* manager = self.Get()) manager->WatchAdFunction(button);
        },
        makeupitembutton);
}

void MakeupManagerScript::ItemBuy(CategoryItemButtonScript* makeupitembutton) {
    const CategoryItemDataScriptable* item = Item(MakeupIndexSave, MakeupItemIndex);
    if (!item) return;
    // Checked before anything is charged or unlocked, so a short balance leaves both the wallet
    // and the unlock record as they were.
    if (!CurrencyManagerScript::CompareValue(item->BuyPrice, item->Currency)) {
        // Replaces the purchase popup at once, without its close steps: the item stays on.
        PopupControllerScript::AlertPanelOpen(AlertTitle, AlertText, true, false, AlertLayer);
        return;
    }
    {
        SaveTransaction purchase; // the price and the unlock are saved together or not at all
        CurrencyManagerScript::SubCurrency(item->BuyPrice, item->Currency);
        SetMakeupItemUnlockStatus(MakeupIndexSave, MakeupItemIndex, true);
    }
    // Has to follow the unlock, because FillItemButton asks for the unlock status again to decide
    // how the button looks.
    FillItemButton(MakeupItemButton, MakeupIndexSave, MakeupItemIndex);
    PopupControllerScript::MakeupBuyPanelClose();
    // The item now counts as unlocked, so this second click remembers it, ticks the category and
    // updates the score instead of opening the popup again.
    MakeupItemClickFunction(MakeupItemIndex, makeupitembutton);
    // The same purchase jingle as clothing.
    wardrobe_slots::PlayBuyProductSound();
}

void MakeupManagerScript::WatchAdFunction(CategoryItemButtonScript* makeupitembutton) {
    CategoryItemDataScriptable* item = Item(MakeupIndexSave, MakeupItemIndex);
    if (!item) return;
    // The flag goes on the container's own item, not on a copy, so the refill and the repeated
    // click below both find the item unlocked.
    item->WatchAdItemUnlock = true; // for this match only: never saved
    FillItemButton(MakeupItemButton, MakeupIndexSave, MakeupItemIndex);
    PopupControllerScript::MakeupBuyPanelClose();
    MakeupItemClickFunction(MakeupItemIndex, makeupitembutton);
}

void MakeupManagerScript::PreviousMakeUpItemSelectFunction() {
    const CategoryDataScriptable* category = Category(MakeupIndexSave);
    if (!category) return;
    // The remembered item may come from another category (re-entering the makeup area
    // shows category 0 without forgetting it). Only an unlocked item of the shown
    // category is put back; anything else counts as "nothing chosen", so closing the
    // popup never leaves a locked item on for free.
    const bool remembered = Item(MakeupIndexSave, PreviousMakeupItemIndex) != nullptr &&
                            GetMakeupItemUnlockStatus(MakeupIndexSave, PreviousMakeupItemIndex);
    if (remembered) {
        MakeupDataSet(MakeupIndexSave, PreviousMakeupItemIndex, true);
        return;
    }
    // With nothing to put back, the face part returns to what Start gave it: item 0 when that is a
    // start item, otherwise empty.
    if (category->CategoryItem.empty() || !category->CategoryItem[0].StartItemCheck) {
        MakeupDataClear(MakeupIndexSave);
        return;
    }
    MakeupDataSet(MakeupIndexSave, 0, true);
}

std::string MakeupManagerScript::GetMakeupItemUnlockSaveString() const {
    return MakeupItemUnlockSaveString + "0";
}

std::string MakeupManagerScript::MakeupItemUnlockKey(int32_t categoryindex, int32_t categoryitemindex) const {
    // Makeup is one container for every mode: its records sit under mode 0.
    return wardrobe_rules::UnlockKey(MakeupItemUnlockSaveString, 0, true, categoryindex, categoryitemindex);
}

bool MakeupManagerScript::GetMakeupItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex) {
    const std::string key = MakeupItemUnlockKey(categoryindex, categoryitemindex);
    const CategoryItemDataScriptable* item = Item(categoryindex, categoryitemindex);
    bool unlocked = gameDataSave.GetGameDataSaveBool(key);
    // Asking can write: the first query for a free item stores its record, and later queries find
    // the record and skip this step.
    if (!unlocked && item && item->UnlockedCheck) {
        gameDataSave.SetGameDataSaveBool(key, true);
        unlocked = true;
    }
    // Without an item there is no advertisement flag to consider, so the saved record alone
    // decides.
    return item ? wardrobe_rules::ItemUnlocked(*item, unlocked) : unlocked;
}

void MakeupManagerScript::SetMakeupItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex,
                                                    bool status) {
    gameDataSave.SetGameDataSaveBool(MakeupItemUnlockKey(categoryindex, categoryitemindex), status);
}

void MakeupManagerScript::MakeupDataSet(int32_t makeupindex, int32_t makeupitemindex, bool animationcheck) {
    // An index that names no item leaves the face part as it is; emptying it takes
    // MakeupDataClear.
    const CategoryItemDataScriptable* item = Item(makeupindex, makeupitemindex);
    if (!item) return;
    CharacterBodyScript::SetMakeupData(makeupindex, item->BodySprite, item->SpriteScale, item->SpritePosition,
                                       item->SpriteRotation, animationcheck);
}

void MakeupManagerScript::MakeupDataClear(int32_t makeupindex) {
    CharacterBodyScript::SetMakeupData(makeupindex, "", engine::Vec3{}, engine::Vec3{}, engine::Vec3{},
                                       false);
}

void MakeupManagerScript::MakeupBuyPanelClose() {
    PopupControllerScript::MakeupBuyPanelClose();
}

} // namespace game
