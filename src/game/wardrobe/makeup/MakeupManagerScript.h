#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "game/persistence/GameDataSave.h"
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CategoryButtonScript;
class CategoryItemButtonScript;

// Runs the makeup half of the dress-up: one makeup container, the same in every mode.
// It asks the makeup panel for category and item buttons, dresses the rig's face parts
// (makeup category c dresses face part c), keeps which makeup items are unlocked, sells
// locked ones through the makeup purchase popup and the wallet (or unlocks them for the
// match after a rewarded advertisement), and keeps the makeup score record the judging
// flow reads. It talks to the panel only through the slots below.
//
// Unlock records: bools under "MakeupItemUnlockSaveString" + "0" + category + item, in
// decimal with no separators (category 2, item 5 -> "MakeupItemUnlockSaveString025");
// the mode plays no part, so every unlock is shared by all modes.
class MakeupManagerScript : public engine::Component {
public:
    // --- signal slots (static) ---
    // A new category button (the panel makes it). Called when the controller starts.
    using getcategorybutton = engine::Signal<CategoryButtonScript*()>;
    // The button of a category, made earlier; null for an index never made.
    using getspecificcategorybutton = engine::Signal<CategoryButtonScript*(int32_t categoryindex)>;
    // Hides every pooled item button.
    using makeupitemallbuttondisable = engine::Signal<void()>;
    // A free (hidden) pooled item button, shown.
    using getmakeupitembutton = engine::Signal<CategoryItemButtonScript*()>;
    // Shows a category's tick.
    using makeupbuttontickstatus = engine::Signal<void(int32_t categoryindex)>;
    // Restores the last unlocked item after the purchase popup closed without buying.
    using previousmakeupitemselect = engine::Signal<void()>;
    // Shows or hides the makeup area; showing it shows category 0.
    using makeuppanelopen = engine::Signal<void(bool status)>;
    // The makeup score record (null when no controller answers). It lives as long as the
    // controller.
    using getstorecategorydata = engine::Signal<CategoryDataStore*()>;
    // Shows a category's items in the strip.
    using makeupcategoryitemdataset = engine::Signal<void(int32_t categoryindex)>;
    // The makeup container (null when no controller answers).
    using getmakeupcategory = engine::Signal<CategoryDataContainerScriptable*()>;

    static inline engine::StaticSlot<getcategorybutton> GetCategoryButton;
    static inline engine::StaticSlot<getspecificcategorybutton> GetSpecificCategoryButton;
    static inline engine::StaticSlot<makeupitemallbuttondisable> MakeupItemAllButtonDisable;
    static inline engine::StaticSlot<getmakeupitembutton> GetMakeupItemButton;
    static inline engine::StaticSlot<makeupbuttontickstatus> MakeupButtonTickStatus;
    static inline engine::StaticSlot<previousmakeupitemselect> PreviousMakeupItemSelect;
    static inline engine::StaticSlot<makeuppanelopen> MakeupPanelOpen;
    static inline engine::StaticSlot<getstorecategorydata> GetStoreCategoryData;
    static inline engine::StaticSlot<makeupcategoryitemdataset> MakeupCategoryItemDataSet;
    static inline engine::StaticSlot<getmakeupcategory> GetMakeupCategory;

    // --- scene values ---
    // The makeup score record; its Title and Description are set in the scene, its list is
    // filled when the controller starts (one entry per category, in category order).
    CategoryDataStore TempCategoryDataStore;
    // Sprite shown on the button of an item without a CategorySprite.
    std::string CategoryNullIcon;
    // The makeup container; owned by the catalogue, which outlives the scene. Null or
    // empty: the controller starts with no categories and does nothing.
    CategoryDataContainerScriptable* MakeupDataContainer = nullptr;

    // --- state ---
    // The item button last clicked (pooled by the panel, alive as long as the scene).
    CategoryItemButtonScript* MakeupItemButton = nullptr;
    // The last unlocked item chosen since a category was selected by its button; -1 right
    // after such a selection. Opening the makeup area does not reset it.
    int32_t PreviousMakeupItemIndex = 0;
    // The category whose items are shown.
    int32_t MakeupIndexSave = 0;
    // The item last clicked.
    int32_t MakeupItemIndex = 0;
    GameDataSave gameDataSave;
    std::string MakeupItemUnlockSaveString = "MakeupItemUnlockSaveString";

    // The title and text of the balance alert (layer 4, store button shown, exit hidden).
    static constexpr const char* AlertTitle = "Alert";
    static constexpr const char* AlertText = "You don't have sufficient balance!";
    static constexpr int AlertLayer = 4;

    // --- operations ---
    // The callback of every makeup category button: forgets the item chosen, then shows
    // the category.
    void CategorySelectFunction(int32_t categoryindex);
    // Shows a category's items: its button becomes unselectable (the previous one
    // selectable again) and one pooled button is filled per item. An index that names no
    // category does nothing.
    void MakeupItemShowFunction(int32_t categoryindex);
    // The callback of every makeup item button: tries the item on; an unlocked one is
    // chosen (tick, score), a locked one opens the purchase popup.
    void MakeupItemClickFunction(int32_t categoryitemindex, CategoryItemButtonScript* makeupitembutton);
    // The purchase popup's callbacks, for item MakeupItemIndex of category MakeupIndexSave.
    void ItemBuy(CategoryItemButtonScript* makeupitembutton);
    void WatchAdFunction(CategoryItemButtonScript* makeupitembutton);
    // The popup closed without buying: dress the last unlocked item again.
    void PreviousMakeUpItemSelectFunction();

    // True when the item is unlocked for good (recording a free item the first time it is
    // asked) or unlocked by an advertisement for this match.
    bool GetMakeupItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex);
    void SetMakeupItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex, bool status);
    // The prefix of every unlock key: "MakeupItemUnlockSaveString0".
    std::string GetMakeupItemUnlockSaveString() const;
    // The full unlock key of an item.
    std::string MakeupItemUnlockKey(int32_t categoryindex, int32_t categoryitemindex) const;

    // Dresses face part `makeupindex` with an item of that category (through the rig's
    // SetMakeupData slot).
    void MakeupDataSet(int32_t makeupindex, int32_t makeupitemindex, bool animationcheck);
    // Empties face part `makeupindex`: no image, zero transform, no animation.
    void MakeupDataClear(int32_t makeupindex);
    // Closes the purchase popup through the popup controller.
    void MakeupBuyPanelClose();

    // The slot answers.
    CategoryDataStore* GetStoreCategoryDataFunction() { return &TempCategoryDataStore; }
    CategoryDataContainerScriptable* GetMakeupCategoryFunction() { return MakeupDataContainer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The category at `index`, or null when there is none.
    CategoryDataScriptable* Category(int32_t index) const;
    CategoryItemDataScriptable* Item(int32_t categoryindex, int32_t itemindex) const;
    // Fills an item button with item `itemindex` of category `categoryindex`.
    void FillItemButton(CategoryItemButtonScript* button, int32_t categoryindex, int32_t itemindex);
    std::string CurrencyIconOf(const CategoryItemDataScriptable& item) const;

    std::vector<engine::Connection> m_answers;
};

} // namespace game
