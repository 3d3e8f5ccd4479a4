/*
 * Loads the catalogue and levels, then gives each save key a small number and sorts each category
 * by score. One RecordTable goes through all clothing modes and then makeup, so items with the
 * same key share a number wherever they appear. The tables hold pointers into out.catalogue, so
 * the catalogue must be in its final place before BuildTables runs and must not change afterwards.
 */
#include "tools/runway-sim/lib/SimContent.h"

#include "game/match/MatchRules.h"
#include "game/progression/LevelContent.h"
#include "game/wardrobe/WardrobeRules.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <unordered_map>

namespace runway::sim {

namespace {

// Numbers keys from 0 in the order they are first seen. The size is taken before the insertion,
// and a known key keeps its old number because emplace leaves an existing entry alone.
struct RecordTable {
    std::unordered_map<std::string, int32_t> ids;
    int32_t Id(const std::string& key) {
        auto [it, fresh] = ids.emplace(key, int32_t(ids.size()));
        return it->second;
    }
};

std::string Where(const std::string& container, const game::CategoryDataScriptable& category, size_t item) {
    const auto& data = category.CategoryItem[item];
    return container + " " + category.Name + " " + std::to_string(item) +
           (data.DisplayName.empty() ? "" : " (" + data.DisplayName + ")");
}

SimContainer Tables(const game::CategoryDataContainerScriptable& container, const char* prefix, int32_t mode,
                    const std::string& label, RecordTable& records, SimContent& out) {
    SimContainer sim;
    sim.container = &container;
    sim.startEntries = game::wardrobe_rules::StartEntries(container);
    for (size_t c = 0; c < container.CategoryData.size(); ++c) {
        const game::CategoryDataScriptable& category = container.CategoryData[c];
        SimCategory simCategory;
        for (size_t i = 0; i < category.CategoryItem.size(); ++i) {
            const game::CategoryItemDataScriptable& item = category.CategoryItem[i];
            const std::string key = game::wardrobe_rules::UnlockKey(prefix, mode, category.CommonCategoryCheck,
                                                                   int32_t(c), int32_t(i));
            // Growth of the table marks a key seen for the first time. Only then is freeRecords
            // extended, which keeps its index equal to the record number: keys A, B, A give
            // records 0, 1, 0 and two entries.
            const size_t before = records.ids.size();
            const int32_t record = records.Id(key);
            if (records.ids.size() > before) {
                // Passing false asks whether the item is open without a purchase.
                const bool free = game::wardrobe_rules::ItemUnlocked(item, false);
                out.freeRecords.push_back(free);
                if (!free)
                    out.priced.push_back({record, key, Where(label, category, i), item.Currency, item.BuyPrice,
                                          item.ItemScore});
            }
            // The catalogue position is stored now, because the sort below moves the items.
            simCategory.byScore.push_back({&item, int32_t(i), record});
        }
        std::stable_sort(simCategory.byScore.begin(), simCategory.byScore.end(),
                         [](const SimItem& a, const SimItem& b) { return a.item->ItemScore > b.item->ItemScore; });
        sim.categories.push_back(std::move(simCategory));
    }
    return sim;
}

} // namespace

void BuildTables(SimContent& out) {
    RecordTable records;
    // Cleared first, so that a second build does not append to the old tables; makeup is replaced
    // whole.
    out.modes.clear();
    out.freeRecords.clear();
    out.priced.clear();
    for (size_t m = 0; m < out.catalogue.Modes.size(); ++m)
        out.modes.push_back(Tables(out.catalogue.Modes[m], game::CatalogueLoader::ClothingKeyPrefix, int32_t(m),
                                   "mode " + std::to_string(m), records, out));
    out.makeup = Tables(out.catalogue.Makeup, game::CatalogueLoader::MakeupKeyPrefix, 0, "makeup", records, out);
    out.recordCount = int32_t(records.ids.size());
}

SimContentResult LoadSimContent(const std::string& assetsDir, SimContent& out) {
    const std::filesystem::path data = std::filesystem::path(assetsDir) / "data";
    game::CatalogueLoadResult catalogue = game::CatalogueLoader::LoadFolder((data / "catalogue").string());
    if (!catalogue.ok) return {catalogue.error};
    game::LevelContentLoadResult levels = game::LevelContent::LoadFolder((data / "levels").string());
    if (!levels.ok) return {levels.error};
    // Nothing is written to out until both loads have succeeded, so a failed load leaves it as it
    // was.
    out.catalogue = std::move(catalogue.data);
    out.levels = std::move(levels.data.levels.levelData);
    out.multipliers.assign(std::begin(game::match_rules::ResultMultiplierValues),
                           std::end(game::match_rules::ResultMultiplierValues));
    BuildTables(out);
    return {};
}

} // namespace runway::sim
