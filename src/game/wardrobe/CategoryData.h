#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/CurrencyType.h"

namespace game {

// The catalogue: containers of categories of items, read from assets/data/catalogue/
// by CatalogueLoader. Pictures are sprite asset names ("" = none). Everything is fixed
// after loading except `WatchAdItemUnlock`.

struct CategoryItemDataScriptable {
    // Read on item 0 only: worn at start and whenever the category is restored with no
    // item chosen; false means the part starts empty.
    bool StartItemCheck = false;
    std::string BodySprite;       // the image put on the body part when worn
    engine::Vec3 SpriteScale{};   // the body part's local scale while worn
    engine::Vec3 SpritePosition{};
    engine::Vec3 SpriteRotation{};  // Euler degrees
    // Free: recorded as unlocked the first time its unlock status is asked.
    bool UnlockedCheck = false;
    CurrencyType Currency = CurrencyType::Coin;
    int32_t BuyPrice = 0;
    // The icon on its item button; "" makes it an empty item (placeholder icon, and
    // choosing it clears the category's tick).
    std::string CategorySprite;
    int32_t ItemScore = 10;
    // Run time only, never saved: a rewarded advertisement unlocked it for this match.
    bool WatchAdItemUnlock = false;
    // Shown on buttons and in popups.
    std::string DisplayName;
};

struct CategoryDataScriptable {
    // Clothing: the rig's body part this category dresses. Makeup: recorded in the score
    // record (the face part is the category index).
    int32_t BodyPartIndex = 0;
    std::string MainIcon;
    // Shared by all modes: unlock records live under mode 0.
    bool CommonCategoryCheck = false;
    bool StartTickCheck = false;
    std::vector<CategoryItemDataScriptable> CategoryItem;
    // The category's name, for content checks and accessibility.
    std::string Name;
};

struct CategoryDataContainerScriptable {
    std::vector<CategoryDataScriptable> CategoryData;
    std::string Name;
};

// One category's entry in a score record.
struct CategoryDataStoreList {
    int32_t CategoryUseIndex = 0;
    int32_t Score = 0;
    CategoryDataStoreList(int32_t categoryUseIndex, int32_t score) : CategoryUseIndex(categoryUseIndex), Score(score) {}
    void UpdateData(int32_t score) { Score = score; }
};

// The per-category score record of the current look; entry i belongs to category i.
struct CategoryDataStore {
    std::string Title;
    std::string Description;
    std::vector<CategoryDataStoreList> TempCategoryDataStoreList;
};

} // namespace game
