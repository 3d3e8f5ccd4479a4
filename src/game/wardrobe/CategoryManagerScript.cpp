/*
 * Runs the clothing dress-up of the current mode. The first frame builds the category bar, the
 * score record and the starting look; after that, clicks drive it. A category click stores the
 * shown index, has the strip slid out, refills it and lets it slide back. An item click wears the
 * item at once, then either records it as the choice or, if it is locked, opens the buy popup.
 * Buying or watching an advertisement unlocks the item and re-enters the click handler, which then
 * takes the unlocked path. CategoryIndexSave and CategoryItemIndex carry the selection between
 * these steps.
 */
#include "game/wardrobe/CategoryManagerScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/persistence/SaveTransaction.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/AlertPopup.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/WardrobeRules.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"

#include <algorithm>

namespace game {

namespace {
// The wardrobe opens on the second category (the first is usually the hair, already worn).
constexpr int32_t OpeningCategory = 1;
} // namespace

// The four slots are answered from here until OnDisable releases them. The score record and
// container answers are pointers into this component's own members, so a caller must not keep them
// beyond its life.
void CategoryManagerScript::OnEnable() {
    m_previousSelect = PreviousCategoryItemSelect.Connect([this] { PreviousCategoryItemSelectFunction(); });
    m_storeData = GetStoreCategoryData.Connect([this] { return GetStoreCategoryDataFunction(); });
    m_container = GetCategoryDataContainerScriptable.Connect(
        [this] { return GetCategoryDataContainerScriptableFunction(); });
    m_categoryUse = GetCategoryUse.Connect([this] { return GetCategoryUseFunction(); });
}

void CategoryManagerScript::OnDisable() {
    m_previousSelect.Release();
    m_storeData.Release();
    m_container.Release();
    m_categoryUse.Release();
}

CategoryDataContainerScriptable* CategoryManagerScript::GetCategoryDataContainerScriptableFunction() {
    // The mode is read on each call, so the result follows CurrentMode. With three containers,
    // modes 0 to 2 give a pointer and -1 or 3 gives null.
    const int32_t mode = StaticVariableScript::CurrentMode;
    if (mode < 0 || mode >= int32_t(CategoryDataContainer.size())) return nullptr;
    return &CategoryDataContainer[size_t(mode)];
}

CategoryDataScriptable* CategoryManagerScript::Category(int32_t categoryindex) {
    CategoryDataContainerScriptable* container = GetCategoryDataContainerScriptableFunction();
    if (!container || categoryindex < 0 || categoryindex >= int32_t(container->CategoryData.size()))
        return nullptr;
    return &container->CategoryData[size_t(categoryindex)];
}

// Both indexes are checked, the category's through Category, so callers may pass any pair and need
// only test for null.
CategoryItemDataScriptable* CategoryManagerScript::Item(int32_t categoryindex, int32_t categoryitemindex) {
    CategoryDataScriptable* category = Category(categoryindex);
    if (!category || categoryitemindex < 0 || categoryitemindex >= int32_t(category->CategoryItem.size()))
        return nullptr;
    return &category->CategoryItem[size_t(categoryitemindex)];
}

void CategoryManagerScript::Start() {
    CategoryDataContainerScriptable* container = GetCategoryDataContainerScriptableFunction();
    if (!container) {
        GetEngine().GetLog().Error("CategoryManagerScript: no clothing container for mode " +
                                   std::to_string(StaticVariableScript::CurrentMode));
        return;
    }
    const int32_t count = int32_t(container->CategoryData.size());
    for (int32_t c = 0; c < count; ++c) {
        CategoryDataScriptable& category = container->CategoryData[size_t(c)];
        for (CategoryItemDataScriptable& item : category.CategoryItem)
            item.WatchAdItemUnlock = false;
        if (CategoryButtonScript* button = GetCategoryButton())
            button->SetData(
                c, category.MainIcon, [this](int32_t index) { CategorySelectFunction(index); },
                category.StartTickCheck);
        // Kept in category order, even when no button was supplied, because BodyDataSet and
        // CategoryClear look up the body part by category index. This loop must finish before the
        // dressing loop below, as both functions do nothing for an index CategoryUse does not hold
        // yet.
        CategoryUse.push_back(category.BodyPartIndex);
    }
    // Entries are appended and later updated by category index, so the list must be empty before
    // this loop for entry i to belong to category i.
    for (const CategoryDataStoreList& entry : wardrobe_rules::StartEntries(*container))
        TempCategoryDataStore.TempCategoryDataStoreList.push_back(entry);
    for (int32_t c = 0; c < count; ++c) {
        const CategoryDataScriptable& category = container->CategoryData[size_t(c)];
        // Only item 0 can supply the starting look. Any other category has its body part emptied
        // explicitly, so nothing already on the rig stays there.
        if (!category.CategoryItem.empty() && category.CategoryItem.front().StartItemCheck)
            BodyDataSet(c, 0);
        else
            CategoryClear(c);
    }
    // A container of one category opens on it.
    if (count > 0) CategoryItemShowFunction(std::min(OpeningCategory, count - 1));
    CharacterBodyScript::GetBodyPartActive(CategoryUse);
}

void CategoryManagerScript::CategorySelectFunction(int32_t categoryindex) {
    // -1 says that nothing has been chosen since this category was opened, so closing the buy
    // popup falls back to the category's start state instead of an item index left from another
    // category.
    PreviousCategoryItemIndex = -1;
    CategoryItemShowFunction(categoryindex);
}

// The old button is released before the new one is marked, and the order matters when both are the
// same: a container with one category opens on index 0 while CategoryIndexSave is already 0, and
// the button must end up not interactable.
void CategoryManagerScript::CategoryItemShowFunction(int32_t categoryindex) {
    if (CategoryButtonScript* shown = GetSpecificCategoryButton(CategoryIndexSave))
        shown->CategoryButtonStatus(true);
    CategoryIndexSave = categoryindex;
    if (CategoryButtonScript* chosen = GetSpecificCategoryButton(categoryindex))
        chosen->CategoryButtonStatus(false);
    // The callback may run after the slide, so it holds a Ref and tests it instead of relying on
    // this component still existing. If the manager is gone, the strip is not refilled.
    engine::Ref<CategoryManagerScript> self(this);
    CategoryItemMove([self](std::function<void()> slideBack) {
        if (CategoryManagerScript* manager = self.Get())
            manager->DuringCategoryItemAniamtionActionPerform(std::move(slideBack));
    });
}

void CategoryManagerScript::DuringCategoryItemAniamtionActionPerform(std::function<void()> callback) {
    // The old buttons are put away before new ones are requested; otherwise going from eight items
    // to five would leave three of the previous category in the strip.
    CategoryItemAllButtonDisable();
    if (CategoryDataScriptable* category = Category(CategoryIndexSave)) {
        const int32_t count = int32_t(category->CategoryItem.size());
        for (int32_t i = 0; i < count; ++i)
            if (CategoryItemButtonScript* button = GetCateogryItemButton()) FillItemButton(button, i);
    }
    // Run even when the category does not exist, so the strip still slides back, only empty.
    if (callback) callback();
}

// Serves both the first fill and the refresh after an unlock: the status is asked again each time,
// which is what removes the price tag. Asking can also write the save record of a free item.
void CategoryManagerScript::FillItemButton(CategoryItemButtonScript* button, int32_t categoryitemindex) {
    const CategoryItemDataScriptable* item = Item(CategoryIndexSave, categoryitemindex);
    if (!item) return;
    const std::string& icon = item->CategorySprite.empty() ? CategoryNullIcon : item->CategorySprite;
    button->SetData(categoryitemindex, icon, item->BuyPrice,
                    CurrencyManagerScript::GetCurrencyIcon(int32_t(item->Currency)),
                    GetCategoryItemUnlockStatus(CategoryIndexSave, categoryitemindex),
                    [this](int32_t index, CategoryItemButtonScript* clicked) {
                        CategoryItemClickFunction(index, clicked);
                    });
}

void CategoryManagerScript::ShowPreviewButton(bool status) {
    if (engine::Node* preview = GetPreviewButton()) preview->SetActive(status);
}

void CategoryManagerScript::CategoryItemClickFunction(int32_t categoryitemindex,
                                                      CategoryItemButtonScript* categoryitembutton) {
    const CategoryItemDataScriptable* item = Item(CategoryIndexSave, categoryitemindex);
    if (!item) return;
    // Remembered for ItemBuy and WtchAdFunction, which receive only the button and take the item
    // from these fields.
    CategoryItemIndex = categoryitemindex;
    CategoryItemButton = categoryitembutton;
    // Worn before the lock is tested, so a locked item can be seen on the character while the
    // popup is open. PreviousCategoryItemSelectFunction undoes this if it is not bought.
    BodyDataSet(CategoryIndexSave, categoryitemindex);
    if (!GetCategoryItemUnlockStatus(CategoryIndexSave, categoryitemindex)) {
        engine::Ref<CategoryManagerScript> self(this);
        PopupControllerScript::BuyPanelOpen(
            item->BuyPrice, CurrencyManagerScript::GetCurrencyIcon(int32_t(item->Currency)),
            [self](CategoryItemButtonScript* button) {
                if (CategoryManagerScript* manager = self.Get()) manager->ItemBuy(button);
            },
            [self](CategoryItemButtonScript* button) {
                if (CategoryManagerScript* manager = self.Get()) manager->WtchAdFunction(button);
            },
            categoryitembutton);
        // A look with a locked item on trial cannot be sent to the preview. Returning here leaves
        // the previous choice, tick and score alone: with item 2 chosen and locked item 5 tried,
        // PreviousCategoryItemIndex stays 2 and the score stays that of item 2.
        ShowPreviewButton(false);
        return;
    }
    ShowPreviewButton(true);
    PopupControllerScript::BuyPanelClose();
    // From here the item counts as chosen: it is what a later cancelled purchase returns to, and
    // its score replaces the category's earlier one instead of adding to it.
    PreviousCategoryItemIndex = categoryitemindex;
    CategoryButtonTickStatus(CategoryIndexSave, !item->CategorySprite.empty());
    auto& entries = TempCategoryDataStore.TempCategoryDataStoreList;
    if (CategoryIndexSave >= 0 && CategoryIndexSave < int32_t(entries.size()))
        entries[size_t(CategoryIndexSave)].UpdateData(item->ItemScore);
}

void CategoryManagerScript::ItemBuy(CategoryItemButtonScript* categoryitembutton) {
    const CategoryItemDataScriptable* item = Item(CategoryIndexSave, CategoryItemIndex);
    if (!item) return;
    // The balance is tested before anything changes, so a refused purchase touches neither the
    // wallet nor the unlock record.
    if (!CurrencyManagerScript::CompareValue(item->BuyPrice, item->Currency)) {
        // The alert replaces the buy popup at once: the item stays tried on, the preview
        // button hidden and the bar away until the next buy popup closes.
        AlertPopup::OpenBalanceAlert();
        return;
    }
    {
        SaveTransaction purchase; // the price and the unlock are saved together or not at all
        CurrencyManagerScript::SubCurrency(item->BuyPrice, item->Currency);
        SetCategoryItemUnlockStatus(CategoryIndexSave, CategoryItemIndex, true);
    }
    // Refilled after the transaction's scope has ended, when the unlock is recorded, so the button
    // is drawn without its price tag.
    if (CategoryItemButton) FillItemButton(CategoryItemButton, CategoryItemIndex);
    PopupControllerScript::BuyPanelClose();
    ShowPreviewButton(true);
    // The item now counts as unlocked, so this second pass skips the popup and sets the previous
    // choice, tick and score in the same place as an ordinary click.
    CategoryItemClickFunction(CategoryItemIndex, categoryitembutton);
    wardrobe_slots::PlayBuyProductSound();
}

void CategoryManagerScript::WtchAdFunction(CategoryItemButtonScript* categoryitembutton) {
    CategoryItemDataScriptable* item = Item(CategoryIndexSave, CategoryItemIndex);
    if (!item) return;
    // Set before the refill and the repeated click, since both ask the unlock status; otherwise
    // the click would open the popup again. Nothing is written to the save store, and Start clears
    // the flag.
    item->WatchAdItemUnlock = true;
    if (CategoryItemButton) FillItemButton(CategoryItemButton, CategoryItemIndex);
    PopupControllerScript::BuyPanelClose();
    ShowPreviewButton(true);
    CategoryItemClickFunction(CategoryItemIndex, categoryitembutton);
}

void CategoryManagerScript::PreviousCategoryItemSelectFunction() {
    // With no choice made in this category, the start state is rebuilt by the same rule as in
    // Start: item 0 if it is marked as worn at start, otherwise an empty body part.
    if (PreviousCategoryItemIndex <= -1) {
        const CategoryItemDataScriptable* first = Item(CategoryIndexSave, 0);
        if (first && first->StartItemCheck)
            BodyDataSet(CategoryIndexSave, 0);
        else
            CategoryClear(CategoryIndexSave);
    } else {
        BodyDataSet(CategoryIndexSave, PreviousCategoryItemIndex);
    }
    ShowPreviewButton(true);
}

// Category 3, item 4 in mode 2 ends in "234", or in "034" when the category is shared. An unknown
// category is treated as not shared.
std::string CategoryManagerScript::CategoryItemUnlockKey(int32_t categoryindex, int32_t categoryitemindex) {
    const CategoryDataScriptable* category = Category(categoryindex);
    return wardrobe_rules::UnlockKey(CategoryItemUnlockSaveString, StaticVariableScript::CurrentMode,
                                     category && category->CommonCategoryCheck, categoryindex, categoryitemindex);
}

bool CategoryManagerScript::GetCategoryItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex) {
    const CategoryItemDataScriptable* item = Item(categoryindex, categoryitemindex);
    if (!item) return false;
    const std::string key = CategoryItemUnlockKey(categoryindex, categoryitemindex);
    bool saved = gameDataSave.GetGameDataSaveBool(key);
    // Reading can therefore write: a free item gets its record on the first ask, and later asks
    // find it and skip the write. An advertisement unlock is added only in the returned result,
    // never in the record.
    if (!saved && item->UnlockedCheck) {
        gameDataSave.SetGameDataSaveBool(key, true);
        saved = true;
    }
    return wardrobe_rules::ItemUnlocked(*item, saved);
}

void CategoryManagerScript::SetCategoryItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex,
                                                        bool status) {
    gameDataSave.SetGameDataSaveBool(CategoryItemUnlockKey(categoryindex, categoryitemindex), status);
}

void CategoryManagerScript::BodyDataSet(int32_t categoryindex, int32_t categoryitemindex) {
    const CategoryItemDataScriptable* item = Item(categoryindex, categoryitemindex);
    // Item has already refused negative indexes. The upper bound is tested separately because
    // CategoryUse is filled by Start and is still empty before it.
    if (!item || categoryindex >= int32_t(CategoryUse.size())) return;
    CharacterBodyScript::SetBodyData(CategoryUse[size_t(categoryindex)], item->BodySprite, item->SpriteScale,
                                     item->SpritePosition, item->SpriteRotation, true);
}

void CategoryManagerScript::CategoryClear(int32_t categoryindex) {
    // Works without an item, so it checks both ends of the range itself; a category with no items
    // can still be cleared.
    if (categoryindex < 0 || categoryindex >= int32_t(CategoryUse.size())) return;
    CharacterBodyScript::SetBodyData(CategoryUse[size_t(categoryindex)], "", engine::Vec3{}, engine::Vec3{},
                                     engine::Vec3{}, false);
}

} // namespace game
