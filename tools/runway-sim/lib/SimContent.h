#pragma once
#include "game/economy/CurrencyType.h"
#include "game/progression/LevelData.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <string>
#include <vector>

// The shipped content as the simulator plays it: the catalogue and the levels read with the
// game's own loaders, plus the lookup tables a fast match needs (each item's unlock record
// as a small number, each category's items best score first).
namespace runway::sim {

// One item as a strategy sees it. `item` points into SimContent::catalogue.
struct SimItem {
    const game::CategoryItemDataScriptable* item = nullptr;
    int32_t index = 0;  // the item's position in its category
    int32_t record = 0; // its unlock record, shared by every item with the same save key
};

struct SimCategory {
    std::vector<SimItem> byScore; // best score first; equal scores keep catalogue order
};

struct SimContainer {
    const game::CategoryDataContainerScriptable* container = nullptr;
    std::vector<SimCategory> categories;
    // A fresh look's score record (item 0 of every category).
    std::vector<game::CategoryDataStoreList> startEntries;
};

// An unlock record that a purchase can change (a priced, locked item).
struct PricedRecord {
    int32_t record = 0;
    std::string key;   // the save key
    std::string where; // "mode 1 Top 4 (Denim jacket)" or "makeup Blush 3 (...)"
    game::CurrencyType currency = game::CurrencyType::Coin;
    int32_t price = 0;
    int32_t score = 0;
};

struct SimContent {
    game::CatalogueData catalogue;
    std::vector<game::LevelData> levels;
    std::vector<int32_t> multipliers;
    std::vector<SimContainer> modes; // by mode index
    SimContainer makeup;
    int32_t recordCount = 0;
    std::vector<bool> freeRecords;     // by record: unlocked from the start
    std::vector<PricedRecord> priced;  // every record a purchase unlocks, catalogue order

    SimContent() = default;
    SimContent(const SimContent&) = delete; // the tables point into `catalogue`
    SimContent& operator=(const SimContent&) = delete;
};

struct SimContentResult {
    std::string error; // "" or the first fault, naming the file
};

// Reads <assetsDir>/data/catalogue and <assetsDir>/data/levels into `out`.
SimContentResult LoadSimContent(const std::string& assetsDir, SimContent& out);
// Builds the tables from catalogue, levels and multipliers already in `out` (the tests
// hand-make small content this way).
void BuildTables(SimContent& out);

} // namespace runway::sim
