/*
 * The wardrobe's shared rules as stateless functions: each result depends on the arguments alone,
 * so equal arguments always give equal answers.
 */
#include "game/wardrobe/WardrobeRules.h"

namespace game::wardrobe_rules {

// With prefix "P", mode 2, category 3 and item 14 the key is "P2314"; when the category is shared
// it is "P0314" in every mode.
std::string UnlockKey(std::string_view prefix, int32_t mode, bool sharedCategory, int32_t category, int32_t item) {
    std::string key(prefix);
    key += std::to_string(sharedCategory ? 0 : mode);
    key += std::to_string(category);
    key += std::to_string(item);
    return key;
}

bool ItemUnlocked(const CategoryItemDataScriptable& item, bool savedUnlocked) {
    return savedUnlocked || item.UnlockedCheck || item.WatchAdItemUnlock;
}

std::vector<CategoryDataStoreList> StartEntries(const CategoryDataContainerScriptable& container) {
    std::vector<CategoryDataStoreList> entries;
    entries.reserve(container.CategoryData.size());
    // A category without items still gets an entry, with score 0, so entry i always belongs to
    // category i. EntryScores turns that 0 away.
    for (const CategoryDataScriptable& category : container.CategoryData)
        entries.emplace_back(category.BodyPartIndex,
                             category.CategoryItem.empty() ? 0 : category.CategoryItem.front().ItemScore);
    return entries;
}

bool EntryScores(int32_t partIndex, int32_t score) {
    return partIndex >= 0 && score > 0;
}

} // namespace game::wardrobe_rules
