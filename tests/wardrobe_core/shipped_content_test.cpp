// The shipped catalogue: it validates (in process and through validate-content), it is
// what the generator makes of the art's placement record, and its figures let a careful
// look win where a careless one loses.
#include "game/wardrobe/CatalogueLoader.h"
#include "persistence/TempDir.h"
#include "wardrobe_core/ShellRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

namespace {

namespace fs = std::filesystem;
const std::string SourceAssets = std::string(RUNWAY_SOURCE_DIR) + "/assets";

// The load is checked with EXPECT_TRUE because gtest's ASSERT macros return void and cannot be
// used in a function that returns a value. A failed load marks the test as failed but still hands
// back the loader's data.
game::CatalogueData LoadShipped() {
    game::CatalogueLoadOptions options;
    options.artDir = SourceAssets + "/art";
    auto r = game::CatalogueLoader::LoadFolder(SourceAssets + "/data/catalogue", options);
    EXPECT_TRUE(r.ok) << r.error;
    return r.data;
}

TEST(ShippedContent, ValidatesInProcessAndThroughTheTool) {
    game::CatalogueSummary summary;
    EXPECT_EQ(game::ValidateCatalogueContent(SourceAssets, &summary), "");
    // The count comes from the same validating call, so an empty error text alone does not pass:
    // at least four modes must have been seen.
    EXPECT_GE(summary.modes, 4);

    const std::string tool = std::string(RUNWAY_TOOLS_DIR) + "/validate-content";
    const ShellRun ok = Shell(tool + " " + SourceAssets);
    EXPECT_EQ(ok.exit, 0) << ok.output;
    EXPECT_TRUE(ok.output.starts_with("content ok: ")) << ok.output;

    // A copy with one fault: the tool names it and fails.
    TempDir dir;
    // fs::copy creates the catalogue folder itself but not its parent, so data must exist first.
    fs::create_directories(dir / "data");
    fs::copy(SourceAssets + "/data/catalogue", dir / "data" / "catalogue", fs::copy_options::recursive);
    // The art is linked, not copied, because this case changes only the catalogue. Nothing here
    // may write below dir/art, since that would reach the source assets.
    fs::create_directory_symlink(SourceAssets + "/art", dir / "art");
    const fs::path file = dir / "data" / "catalogue" / "mode_2.json";
    // ordered_json keeps the members in the file's order, so the rewritten copy is not reshuffled
    // by key.
    nlohmann::ordered_json mode = nlohmann::ordered_json::parse(std::ifstream(file));
    mode["CategoryData"][3]["CategoryItem"][0]["ItemScore"] = "high";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(file) << mode.dump(2);
    const ShellRun bad = Shell(tool + " " + dir.Path().string());
    EXPECT_EQ(bad.exit, 1);
    // The whole output is compared, so the one fault must give exactly one message. The indices 3
    // and 0 are those of the edit above.
    EXPECT_EQ(bad.output,
              "catalogue/mode_2.json: CategoryData[3].CategoryItem[0].ItemScore: expected a whole number\n");
}

TEST(ShippedContent, IsWhatTheGeneratorMakesOfTheArt) {
    // ASSERT stops the test when python3 is absent; otherwise the next check would fail too and
    // wrongly advise running the generator.
    ASSERT_EQ(Shell("python3 --version").exit, 0) << "python3 runs the content generators (tools/install-deps.sh installs it)";
    const ShellRun check = Shell("python3 " + std::string(RUNWAY_SOURCE_DIR) +
                                 "/tools/gen-catalogue/gen_catalogue.py --check --repo " + RUNWAY_SOURCE_DIR);
    EXPECT_EQ(check.exit, 0) << "run tools/gen-catalogue/gen_catalogue.py:\n" << check.output;
}

TEST(ShippedContent, OffersEnoughToDressAndToBuy) {
    const auto data = LoadShipped();
    ASSERT_GE(data.Modes.size(), 4u);
    int categories = 0, withEight = 0;
    bool coins = false, gems = false, free = false;
    for (const auto& mode : data.Modes) {
        EXPECT_GE(mode.CategoryData.size(), 6u) << mode.Name;
        for (const auto& cat : mode.CategoryData) {
            ++categories;
            withEight += cat.CategoryItem.size() >= 8;
            // The comparison below works both ways: these four names must carry the flag, and a
            // category with another name must not.
            const bool shared =
                cat.Name == "Hair" || cat.Name == "Shoes" || cat.Name == "Bag" || cat.Name == "Jewellery";
            EXPECT_EQ(cat.CommonCategoryCheck, shared) << mode.Name << " " << cat.Name;
            for (const auto& item : cat.CategoryItem) {
                // The flags gather over all modes, so one item of each sort anywhere is enough. An
                // unlocked item counts only as free, whatever its Currency.
                free |= item.UnlockedCheck;
                coins |= !item.UnlockedCheck && item.Currency == game::CurrencyType::Coin;
                gems |= !item.UnlockedCheck && item.Currency == game::CurrencyType::Gems;
            }
        }
    }
    // Doubling avoids a rounded division and demands a strict majority: of 30 categories 16 pass,
    // while 15 fail because 30 > 30 is false.
    EXPECT_GT(withEight * 2, categories) << "most categories hold eight items or more";
    EXPECT_TRUE(free && coins && gems);
    EXPECT_GE(data.Makeup.CategoryData.size(), 4u);
}

// What the judging counts: a category is dressed when its score is above 1.
int Dressed(const std::vector<int>& scores) {
    // Scores of 0 and 1 both count as undressed, so {1, 4, 0, 2} gives 2.
    return int(std::count_if(scores.begin(), scores.end(), [](int s) { return s > 1; }));
}

TEST(ShippedContent, ScoresRewardAChosenLookOverTheDefaults) {
    const auto data = LoadShipped();
    for (const auto& mode : data.Modes) {
        // Careless: item 0 everywhere. Free: the best free item. Best: the best item.
        std::vector<int> careless, freeLook, best;
        for (const auto& cat : mode.CategoryData) {
            // Item 0 is read directly, so each category must hold at least one item.
            careless.push_back(cat.CategoryItem[0].ItemScore);
            // Starting from 0 means a category without a free item adds nothing to the free sum
            // and counts as undressed.
            int bestFree = 0, bestAny = 0;
            for (const auto& item : cat.CategoryItem) {
                if (item.UnlockedCheck) bestFree = std::max(bestFree, item.ItemScore);
                bestAny = std::max(bestAny, item.ItemScore);
            }
            freeLook.push_back(bestFree);
            best.push_back(bestAny);
        }
        EXPECT_EQ(Dressed(careless), 0) << mode.Name << ": the defaults count as not dressed";
        EXPECT_GE(Dressed(freeLook), 5)
            << mode.Name << ": free items dress the five categories judging asks for";
        const auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
        // The best look may include free items, as bestAny takes every item. The comparison is
        // strict: a free total of 20 needs a best total of at least 41.
        EXPECT_GT(sum(best), 2 * sum(freeLook)) << mode.Name << ": bought items score well above free ones";
    }
    std::vector<int> makeupFree;
    for (const auto& cat : data.Makeup.CategoryData) {
        // At most 1 is the same limit that Dressed uses, so the default makeup counts as undressed
        // too.
        EXPECT_LE(cat.CategoryItem[0].ItemScore, 1);
        int bestFree = 0;
        for (const auto& item : cat.CategoryItem)
            if (item.UnlockedCheck) bestFree = std::max(bestFree, item.ItemScore);
        makeupFree.push_back(bestFree);
    }
    EXPECT_GE(Dressed(makeupFree), 3);
}

} // namespace
