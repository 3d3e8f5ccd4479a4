#pragma once
// A hand-made catalogue small enough to reason about: one or two modes of two categories
// and one makeup category, three levels, a bar of three multipliers.
#include "tools/runway-sim/lib/SimContent.h"

#include <memory>
#include <vector>

namespace simtest {

struct ItemValues {
    int32_t score;
    int32_t price = 0; // 0: free
    game::CurrencyType currency = game::CurrencyType::Coin;
};

inline game::CategoryDataScriptable Category(int32_t part, std::vector<ItemValues> items, bool shared = false) {
    game::CategoryDataScriptable category;
    category.BodyPartIndex = part;
    category.CommonCategoryCheck = shared;
    category.Name = "Cat" + std::to_string(part);
    for (const ItemValues& values : items) {
        game::CategoryItemDataScriptable item;
        item.ItemScore = values.score;
        item.UnlockedCheck = values.price == 0;
        item.BuyPrice = values.price;
        item.Currency = values.currency;
        category.CategoryItem.push_back(item);
    }
    return category;
}

inline game::LevelData Level(int32_t required, int32_t win, int32_t lose) {
    game::LevelData level;
    level.ScoreRequired = required;
    level.WinReward = win;
    level.LoseReward = lose;
    return level;
}

// Mode 0: category 0 free items scoring 1 and 10; category 1 free 2 and a 100-coin item
// scoring 30. Makeup: free 0 and 5. Free look: 10 + 2 + 5 = 17; with the coin item 45.
inline std::unique_ptr<runway::sim::SimContent> SmallContent() {
    auto content = std::make_unique<runway::sim::SimContent>();
    game::CategoryDataContainerScriptable mode;
    mode.CategoryData = {Category(0, {{1}, {10}}), Category(1, {{2}, {30, 100}})};
    content->catalogue.Modes = {mode};
    content->catalogue.Makeup.CategoryData = {Category(0, {{0}, {5}})};
    content->levels = {Level(15, 50, 20), Level(40, 60, 20), Level(45, 70, 20)};
    content->multipliers = {2, 3, 4};
    runway::sim::BuildTables(*content);
    return content;
}

} // namespace simtest
