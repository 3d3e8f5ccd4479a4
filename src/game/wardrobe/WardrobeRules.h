#pragma once
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The dress-up's rules as plain functions: which record keeps an item's unlock, when an
// item counts as unlocked, what a fresh look scores per category and which entries of a
// look score at all. The wardrobe and makeup controllers, the rig, the content checks and
// the balance simulator all call these.
namespace game::wardrobe_rules {

// The record that keeps an item's unlock: `prefix` followed by the mode, the category and
// the item in decimal with no separators. A category shared by every mode keeps its
// records under mode 0; makeup always uses mode 0.
std::string UnlockKey(std::string_view prefix, int32_t mode, bool sharedCategory, int32_t category, int32_t item);

// An item counts as unlocked when its record says so, when it is free (the controllers
// write the record on the first ask), or when a rewarded advertisement unlocked it for
// this match.
bool ItemUnlocked(const CategoryItemDataScriptable& item, bool savedUnlocked);

// A fresh look's score record: one entry per category, in category order, with the
// category's part index and the score of its item 0 (also when item 0 is not worn).
std::vector<CategoryDataStoreList> StartEntries(const CategoryDataContainerScriptable& container);

// Whether an entry of a look scores: a real part (index 0 or more) and a score above 0.
// The score tally flies exactly these entries.
bool EntryScores(int32_t partIndex, int32_t score);

} // namespace game::wardrobe_rules
