#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "game/persistence/GameDataSave.h"
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// Services of higher subsystems that the dress-up area calls: the sound manager and the
// judging flow answer them while they exist. An entry with no answer does nothing, which
// is what the callers expect of an absent optional service (the sound manager) or of a
// judging flow that is not in the scene.
namespace game::wardrobe_slots {

// SoundManagerScript::PlaySound(BuyProduct): the purchase jingle after an item was bought.
inline engine::StaticSlot<void()> PlayBuyProductSound;
// The preview request: the judging flow (PreviewManagerScript, which publishes this slot
// as its PreviewConfirm) asks the player to confirm the look; `againcallback` brings the
// dress-up back. Declared here so that the wardrobe never includes the match.
inline engine::StaticSlot<void(std::function<void()> againcallback)> PreviewConfirm;

} // namespace game::wardrobe_slots

namespace game {

class CategoryButtonScript;
class CategoryItemButtonScript;

// The dress-up of clothing in the gameplay scene. It reads the catalogue container of the
// match's mode, asks the wardrobe panel (through the slots below) for a category button
// per category and an item button per item, dresses the player's rig as items are tried
// on, keeps which items are unlocked in the save store, sells locked items through the
// buy popup and the wallet (or unlocks them for the match after a rewarded
// advertisement), and keeps the per-category score record the judging flow reads.
//
// Unlock records: bools under "CategoryItemUnlockSaveString" + mode + category + item in
// decimal with no separators, where the mode is 0 for a category shared by every mode
// (CommonCategoryCheck). The plain concatenation is the saved format: mode 1 category 12
// item 3 and mode 11 category 2 item 3 share one record.
//
// Main thread only. Every slot it calls is answered by components of its own scene,
// which are all enabled before its first frame.
class CategoryManagerScript : public engine::Component {
public:
    // --- signal slots (static) ---
    using getcategorybutton = engine::Signal<CategoryButtonScript*()>;
    using getspecificcategorybutton = engine::Signal<CategoryButtonScript*(int32_t categoryindex)>;
    using categoryobejctmove = engine::Signal<void()>;
    using categoryobjectdefault = engine::Signal<void()>;
    using categoryitemallbuttondisable = engine::Signal<void()>;
    using getcateogryitembutton = engine::Signal<CategoryItemButtonScript*()>;
    // Slides the item strip out, then calls `callback` with the action that slides it back.
    using categoryitemmove = engine::Signal<void(std::function<void(std::function<void()>)> callback)>;
    using getpreviewbutton = engine::Signal<engine::Node*()>;
    using previouscategoryitemselect = engine::Signal<void()>;
    using categorybuttontickstatus = engine::Signal<void(int32_t categoryindex, bool status)>;
    using categorypanelopen = engine::Signal<void(bool status)>;
    using getstorecategorydata = engine::Signal<CategoryDataStore*()>;
    using getcategorydatacontainerscriptable = engine::Signal<CategoryDataContainerScriptable*()>;
    using getcategoryuse = engine::Signal<std::vector<int32_t>()>;
    using previewback = engine::Signal<void()>;

    // Answered by the wardrobe panel.
    static inline engine::StaticSlot<getcategorybutton> GetCategoryButton;
    static inline engine::StaticSlot<getspecificcategorybutton> GetSpecificCategoryButton;
    // The category bar slides away / back (the buy popup opens / closes; the popup
    // controller calls them).
    static inline engine::StaticSlot<categoryobejctmove> CategoryObejctMove;
    static inline engine::StaticSlot<categoryobjectdefault> CategoryObjectDefault;
    static inline engine::StaticSlot<categoryitemallbuttondisable> CategoryItemAllButtonDisable;
    static inline engine::StaticSlot<getcateogryitembutton> GetCateogryItemButton;
    static inline engine::StaticSlot<categoryitemmove> CategoryItemMove;
    static inline engine::StaticSlot<getpreviewbutton> GetPreviewButton;
    static inline engine::StaticSlot<categorybuttontickstatus> CategoryButtonTickStatus;
    static inline engine::StaticSlot<categorypanelopen> CategoryPanelOpen;
    static inline engine::StaticSlot<previewback> PreviewBack;
    // Answered by this controller.
    static inline engine::StaticSlot<previouscategoryitemselect> PreviousCategoryItemSelect;
    static inline engine::StaticSlot<getstorecategorydata> GetStoreCategoryData;
    // The container of the current mode (null when the mode has none).
    static inline engine::StaticSlot<getcategorydatacontainerscriptable> GetCategoryDataContainerScriptable;
    // A copy of CategoryUse.
    static inline engine::StaticSlot<getcategoryuse> GetCategoryUse;

    // --- scene fields ---
    // The clothing score record: Title and Description set with the scene; the list is
    // filled on the first frame, entry i for category i.
    CategoryDataStore TempCategoryDataStore;
    // The icon of item buttons whose item has no CategorySprite.
    std::string CategoryNullIcon;
    // The clothing containers by mode: this scene's own copy of the catalogue's, so the
    // advertisement unlocks set during the match go with the scene.
    std::vector<CategoryDataContainerScriptable> CategoryDataContainer;

    // --- state ---
    // The body part index of each category of the current container, in category order.
    std::vector<int32_t> CategoryUse;
    // The category whose items are shown.
    int32_t CategoryIndexSave = 0;
    // The item and button last clicked.
    int32_t CategoryItemIndex = 0;
    CategoryItemButtonScript* CategoryItemButton = nullptr;
    // The last unlocked item chosen in the shown category; -1 right after a category was
    // chosen with its button. 0 until the player first chooses a category.
    int32_t PreviousCategoryItemIndex = 0;
    GameDataSave gameDataSave;
    std::string CategoryItemUnlockSaveString = "CategoryItemUnlockSaveString";

    // --- operations ---
    // The callback of every category button.
    void CategorySelectFunction(int32_t categoryindex);
    // Marks the category shown and slides its items in (the strip is refilled while out).
    void CategoryItemShowFunction(int32_t categoryindex);
    // Fills the strip with the items of CategoryIndexSave, then runs `callback`.
    void DuringCategoryItemAniamtionActionPerform(std::function<void()> callback);
    // The callback of every item button: wears the item; a locked one opens the buy popup.
    void CategoryItemClickFunction(int32_t categoryitemindex, CategoryItemButtonScript* categoryitembutton);
    // The buy popup's callbacks, for item CategoryItemIndex of category CategoryIndexSave.
    void ItemBuy(CategoryItemButtonScript* categoryitembutton);
    // After a watched rewarded advertisement: unlocked for this match only.
    void WtchAdFunction(CategoryItemButtonScript* categoryitembutton);
    // The buy popup was closed without buying: back to the last unlocked item.
    void PreviousCategoryItemSelectFunction();

    // True when saved as unlocked (a free item is saved so on its first ask) or unlocked
    // by an advertisement in this match.
    bool GetCategoryItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex);
    void SetCategoryItemUnlockStatus(int32_t categoryindex, int32_t categoryitemindex, bool status);
    // The save key of an item of the current container.
    std::string CategoryItemUnlockKey(int32_t categoryindex, int32_t categoryitemindex);

    // Dresses the rig with the item (with the change animation).
    void BodyDataSet(int32_t categoryindex, int32_t categoryitemindex);
    // Empties the category's body part (no animation).
    void CategoryClear(int32_t categoryindex);

    // --- slot answers ---
    CategoryDataStore* GetStoreCategoryDataFunction() { return &TempCategoryDataStore; }
    CategoryDataContainerScriptable* GetCategoryDataContainerScriptableFunction();
    std::vector<int32_t> GetCategoryUseFunction() { return CategoryUse; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The item, or null when the index names none in the current container.
    CategoryItemDataScriptable* Item(int32_t categoryindex, int32_t categoryitemindex);
    CategoryDataScriptable* Category(int32_t categoryindex);
    // Fills a button with an item of the shown category.
    void FillItemButton(CategoryItemButtonScript* button, int32_t categoryitemindex);
    void ShowPreviewButton(bool status);

    engine::Connection m_previousSelect, m_storeData, m_container, m_categoryUse;
};

} // namespace game
