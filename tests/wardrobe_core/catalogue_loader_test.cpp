// The catalogue loader on broken content (each fault named by file and field), on a
// small valid folder, and the process-wide catalogue.
#include "engine/core/ProcessState.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "persistence/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using game::CatalogueLoader;
using Json = nlohmann::ordered_json;

// Gives an item that passes every rule the cases below test: it is unlocked, so it needs no price,
// and no axis of its scale is zero. A case can therefore break one field and be sure that the
// message is about that field.
Json Item(const std::string& sprite, int score) {
    return {{"BodySprite", sprite},  {"SpriteScale", {100, 200, 1}},       {"SpritePosition", {0, 50, 0}},
            {"UnlockedCheck", true}, {"CategorySprite", sprite + "_icon"}, {"ItemScore", score}};
}

// Items depend only on their position, so two calls with the same arguments give equal categories.
// The fixture needs this: the shared category 0 is built once per mode, and the loader refuses a
// shared category that differs between modes.
Json Category(int part, int items, bool common = false) {
    Json cat = {{"Name", "Cat"},
                {"BodyPartIndex", part},
                {"MainIcon", "icon"},
                {"CommonCategoryCheck", common},
                {"CategoryItem", Json::array()}};
    // Three items get the pictures art/0 to art/2 and the scores 0, 10 and 20. Even the longest
    // list used here, eleven items, stops at 100, far below the 10000 that a score may reach.
    for (int i = 0; i < items; ++i)
        cat["CategoryItem"].push_back(Item("art/" + std::to_string(i), i * 10));
    return cat;
}

// A small valid catalogue: two modes of two categories (category 0 shared), a makeup
// container of one category.
struct Fixture {
    // The position in this list becomes the number in the file name. A null entry keeps its number
    // but gets no file, which is how a test makes a gap.
    std::vector<Json> modes;
    // Set to null, it leaves makeup.json out of the folder.
    Json makeup;
    Fixture() {
        // Category 0 carries the shared flag in both modes and has the same two items in each.
        // Category 1 belongs to its own mode and has three items, so tests can change it without
        // having to change the other mode too.
        for (int m = 0; m < 2; ++m)
            modes.push_back({{"Name", "Mode"}, {"CategoryData", {Category(0, 2, true), Category(1, 3)}}});
        makeup = {{"Name", "Makeup"}, {"CategoryData", {Category(0, 2)}}};
    }
    // Writes the files into <dir>/catalogue and returns that folder.
    std::string Write(const TempDir& dir) const {
        // The folder has the name that the expected messages put in front of each file name.
        const auto folder = dir / "catalogue";
        std::filesystem::create_directories(folder);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before the loader opens them. Writing again into the same folder
        // replaces files of the same name and leaves any others there.
        for (size_t m = 0; m < modes.size(); ++m)
            if (!modes[m].is_null())
                std::ofstream(folder / ("mode_" + std::to_string(m) + ".json")) << modes[m].dump(2);
        if (!makeup.is_null()) std::ofstream(folder / "makeup.json") << makeup.dump(2);
        return folder.string();
    }
};

// Puts raw text in place of a file, for content that a Json value cannot hold, such as a trailing
// comma or a field given twice. The folder must exist already, so call it after Write.
void WriteText(const std::string& folder, const std::string& file, const std::string& text) {
    std::ofstream(std::filesystem::path(folder) / file) << text;
}

TEST(CatalogueLoader, ReadsAValidFolderWithTheItemDefaults) {
    TempDir dir;
    Fixture f;
    // Leave every item field but one out: the item defaults apply (a score of 10). A locked
    // item must have a price, so this one is free.
    f.modes[1]["CategoryData"][1]["CategoryItem"][2] = {{"UnlockedCheck", true}};
    // The changes go to category 1, which is not shared, so mode 0 need not match them. The item
    // gets a price along with its lock, because a locked item without one is refused.
    f.modes[1]["CategoryData"][1]["CategoryItem"][1]["Currency"] = "Gems";
    f.modes[1]["CategoryData"][1]["CategoryItem"][1]["UnlockedCheck"] = false;
    f.modes[1]["CategoryData"][1]["CategoryItem"][1]["BuyPrice"] = 25;
    const auto r = CatalogueLoader::LoadFolder(f.Write(dir));
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.data.Modes.size(), 2u);
    const auto& cats = r.data.Modes[1].CategoryData;
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_TRUE(cats[0].CommonCategoryCheck);
    EXPECT_EQ(cats[1].BodyPartIndex, 1);
    // Item 1 keeps its generated score of 1 * 10 = 10 and its generated scale and position, so
    // these checks cover values read from the file.
    const auto& bought = cats[1].CategoryItem[1];
    EXPECT_EQ(bought.Currency, game::CurrencyType::Gems);
    EXPECT_EQ(bought.BuyPrice, 25);
    EXPECT_EQ(bought.SpriteScale, (engine::Vec3{100, 200, 1}));
    EXPECT_EQ(bought.SpritePosition, (engine::Vec3{0, 50, 0}));
    EXPECT_EQ(bought.ItemScore, 10);
    // The generated item 2 would have scored 20, so the 10 found here can only be the default. Its
    // scale stays zero, which is accepted because the item has no picture.
    const auto& bare = cats[1].CategoryItem[2];
    EXPECT_EQ(bare.ItemScore, 10);
    EXPECT_EQ(bare.BodySprite, "");
    EXPECT_EQ(bare.SpriteScale, (engine::Vec3{}));
    EXPECT_FALSE(bare.StartItemCheck || bare.WatchAdItemUnlock);
    EXPECT_EQ(bare.Currency, game::CurrencyType::Coin);
    EXPECT_EQ(r.data.Makeup.CategoryData.size(), 1u);
}

struct BrokenCase {
    const char* name;
    // Changes the valid fixture in memory, before anything is written to disk.
    std::function<void(Fixture&)> breakIt;
    std::string error; // the whole message, or its start when it ends in "..."
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Every case starts from a fresh valid fixture and its own folder, so no case depends on another.
// The fault has to be made before Write, since the loader sees only the files.
TEST_P(BrokenContent, NamesFileAndFieldOfTheFirstFault) {
    const BrokenCase& c = GetParam();
    TempDir dir;
    Fixture f;
    c.breakIt(f);
    const auto r = CatalogueLoader::LoadFolder(f.Write(dir));
    EXPECT_FALSE(r.ok);
    if (c.error.ends_with("...")) {
        // Cuts the three dots off and compares the start only. The whole message is printed on
        // failure, because a plain true or false would not show what the loader said.
        EXPECT_TRUE(r.error.starts_with(c.error.substr(0, c.error.size() - 3))) << r.error;
    } else {
        EXPECT_EQ(r.error, c.error);
    }
}

// Returns a reference into the fixture, so assigning through it edits the item in place. Assigning
// to a key the item lacks, such as BuyPrice, adds that key. The mode, category and item must
// already exist.
Json& ItemOf(Fixture& f, int mode, int cat, int item) {
    return f.modes[mode]["CategoryData"][cat]["CategoryItem"][item];
}

// A catalogue of twelve modes where mode 1, category 1, item 10 and mode 11, category 1,
// item 0 both build "...1110".
void TwelveModes(Fixture& f) {
    // The first two modes stay as they are and ten copies of mode 0 follow, numbered 2 to 11.
    f.modes.resize(12, f.modes[0]);
    // Without the flag each mode's category 0 has unlock keys under its own mode number, so the
    // clash on 1110 is the one left to find. With the flag the modes would share the records of
    // mode 0.
    for (auto& mode : f.modes)
        mode["CategoryData"][0]["CommonCategoryCheck"] = false;
    // Eleven items is the smallest count that reaches a two-digit index. Mode 1, category 1, item
    // 10 joins to 1, 1, 10, and mode 11, category 1, item 0 joins to 11, 1, 0: the same digits,
    // split differently.
    f.modes[1]["CategoryData"][1] = Category(1, 11);
}

// The name of a case becomes the end of its test's name, so it must be unique and made of letters,
// digits and underscores. Faults that build on a rule for locks, prices or sharing keep the other
// rules satisfied, so that the expected message is the first one reported.
INSTANTIATE_TEST_SUITE_P(
    Loader, BrokenContent,
    ::testing::Values(
        BrokenCase{"MissingField", [](Fixture& f) { f.modes[0]["CategoryData"][1].erase("BodyPartIndex"); },
                   "catalogue/mode_0.json: CategoryData[1].BodyPartIndex: missing"},
        BrokenCase{
            "ScoreAsText", [](Fixture& f) { ItemOf(f, 1, 1, 0)["ItemScore"] = "ten"; },
            "catalogue/mode_1.json: CategoryData[1].CategoryItem[0].ItemScore: expected a whole number"},
        BrokenCase{
            "FractionalScore", [](Fixture& f) { ItemOf(f, 1, 1, 2)["ItemScore"] = 10.5; },
            "catalogue/mode_1.json: CategoryData[1].CategoryItem[2].ItemScore: expected a whole number"},
        BrokenCase{
            "NegativePrice", [](Fixture& f) { ItemOf(f, 0, 1, 1)["BuyPrice"] = -5; },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[1].BuyPrice: expected a whole number from "
            "0 to 1000000"},
        BrokenCase{"AbsurdScale",
                   [](Fixture& f) {
                       // 1e300 still fits a double, so the file parses and the range check has to
                       // catch it. A number too large to parse, 1e400, is tested further down with
                       // a different message.
                       ItemOf(f, 0, 1, 1)["SpriteScale"] = {100, 1e300, 1};
                   },
                   "catalogue/mode_0.json: CategoryData[1].CategoryItem[1].SpriteScale[1]: expected a number "
                   "from -4000 to 4000"},
        BrokenCase{
            "RotationBeyondATurn",
            [](Fixture& f) {
                // Only the third axis is out of range, and the message points at it with the index
                // [2].
                ItemOf(f, 0, 1, 1)["SpriteRotation"] = {0, 0, 720};
            },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[1].SpriteRotation[2]: expected a number "
            "from -360 to 360"},
        BrokenCase{
            "ScoreBeyondTheTally", [](Fixture& f) { ItemOf(f, 1, 1, 0)["ItemScore"] = 2000000000; },
            "catalogue/mode_1.json: CategoryData[1].CategoryItem[0].ItemScore: expected a whole number "
            "from 0 to 10000"},
        BrokenCase{
            "ShortVector",
            [](Fixture& f) {
                // Here the length is wrong and not a value, so the message names the field without
                // an axis index.
                ItemOf(f, 0, 1, 1)["SpriteScale"] = {1, 2};
            },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[1].SpriteScale: expected three numbers "
            "[x, y, z]"},
        BrokenCase{
            "UnknownCurrency", [](Fixture& f) { ItemOf(f, 0, 1, 1)["Currency"] = "Gold"; },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[1].Currency: expected \"Coin\" or \"Gems\""},
        BrokenCase{"MisspeltField", [](Fixture& f) { ItemOf(f, 0, 1, 2)["ItemScroe"] = 12; },
                   "catalogue/mode_0.json: CategoryData[1].CategoryItem[2].ItemScroe: unknown field"},
        BrokenCase{
            "CategoryOfOneItem", [](Fixture& f) { f.modes[1]["CategoryData"][1] = Category(1, 1); },
            "catalogue/mode_1.json: CategoryData[1].CategoryItem: a category needs at least two items (item "
            "0 is the default; characters dressed at random choose among the others), found 1"},
        BrokenCase{
            "OneCategoryMode", [](Fixture& f) { f.modes[0]["CategoryData"].erase(1); },
            "catalogue/mode_0.json: CategoryData: a clothing container needs at least two categories..."},
        BrokenCase{
            "TwoCategoriesOnOnePart", [](Fixture& f) { f.modes[0]["CategoryData"][1]["BodyPartIndex"] = 0; },
            "catalogue/mode_0.json: CategoryData[1].BodyPartIndex: body part index 0 is already dressed by "
            "CategoryData[0]"},
        BrokenCase{
            "PartOutsideTheRig", [](Fixture& f) { f.modes[0]["CategoryData"][1]["BodyPartIndex"] = 7; },
            "catalogue/mode_0.json: CategoryData[1].BodyPartIndex: expected a body part of the rig, 0 to 6"},
        BrokenCase{
            "MakeupPartIsNotItsIndex", [](Fixture& f) { f.makeup["CategoryData"][0]["BodyPartIndex"] = 3; },
            "catalogue/makeup.json: CategoryData[0].BodyPartIndex: expected 0 (a makeup category's part is "
            "its face part, the category index)"},
        BrokenCase{
            "WornFromStartBeyondItemZero", [](Fixture& f) { ItemOf(f, 0, 1, 2)["StartItemCheck"] = true; },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[2].StartItemCheck: only item 0 can be worn "
            "from the start..."},
        BrokenCase{
            "LockedForNothing", [](Fixture& f) { ItemOf(f, 0, 1, 2)["UnlockedCheck"] = false; },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[2].BuyPrice: a locked item needs a price "
            "above 0 (or UnlockedCheck true)"},
        BrokenCase{
            "InvisibleImage",
            [](Fixture& f) {
                // The item keeps its BodySprite, and that makes the zero scale a fault. An item
                // without a picture may have a zero scale, as the valid folder shows.
                ItemOf(f, 0, 1, 2)["SpriteScale"] = {0, 0, 0};
            },
            "catalogue/mode_0.json: CategoryData[1].CategoryItem[2].SpriteScale: a worn image needs a scale "
            "with no zero axis..."},
        // Shared in one mode only: mode 1's shared record "...000" is mode 0's own item.
        BrokenCase{"SharedInOneModeOnly",
                   [](Fixture& f) { f.modes[0]["CategoryData"][0]["CommonCategoryCheck"] = false; },
                   "catalogue/mode_1.json: CategoryData[0].CategoryItem[0]: unlock key "
                   "\"CategoryItemUnlockSaveString000\" is also the key of catalogue/mode_0.json: "
                   "CategoryData[0].CategoryItem[0]; the two items would share one unlock record"},
        BrokenCase{"KeysMeetByConcatenation", TwelveModes,
                   "catalogue/mode_11.json: CategoryData[1].CategoryItem[0]: unlock key "
                   "\"CategoryItemUnlockSaveString1110\" is also the key of catalogue/mode_1.json: "
                   "CategoryData[1].CategoryItem[10]; the two items would share one unlock record"},
        BrokenCase{
            "SharedCategoryDiffers",
            [](Fixture& f) {
                // Two fields end up different from mode 0, and the message names only
                // UnlockedCheck. The price is there so that the locked item is valid by itself and
                // the mismatch is what gets reported.
                ItemOf(f, 1, 0, 1)["UnlockedCheck"] = false;
                ItemOf(f, 1, 0, 1)["BuyPrice"] = 300;
            },
            "catalogue/mode_1.json: CategoryData[0]: a shared category must match catalogue/mode_0.json's "
            "CategoryData[0] (CategoryItem[1].UnlockedCheck differs)"},
        BrokenCase{"MissingMakeup", [](Fixture& f) { f.makeup = Json(); }, "catalogue/makeup.json: missing"},
        BrokenCase{"GapInModes",
                   [](Fixture& f) {
                       // A third mode is added first, because taking mode 1 from a list of two
                       // would leave only mode_0.json, which has no gap. With three, the files are
                       // mode_0.json and mode_2.json.
                       f.modes.push_back(f.modes[0]);
                       f.modes[1] = Json();
                   },
                   "catalogue/mode_1.json: missing (modes are numbered from 0 without gaps)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(CatalogueLoader, RefusesFilesItDoesNotKnowAndTextThatIsNotJson) {
    TempDir dir;
    const std::string folder = Fixture().Write(dir);
    WriteText(folder, "mode_0.json", "{\"CategoryData\": [\n  {\"BodyPartIndex\": 1,}\n]}");
    auto r = CatalogueLoader::LoadFolder(folder);
    EXPECT_TRUE(r.error.starts_with("catalogue/mode_0.json: not valid JSON (parse error at line 2"))
        << r.error;

    // Writes the valid mode_0.json back over the broken one, so the misnamed file is the only
    // fault in the second load.
    Fixture().Write(dir);
    // The leading zero is enough to make the name unknown, although the digits read as 2.
    WriteText(folder, "mode_02.json", "{}");
    r = CatalogueLoader::LoadFolder(folder);
    EXPECT_EQ(r.error, "catalogue/mode_02.json: unknown file (expected mode_<n>.json or makeup.json)");
}

// Text that no parse can take: a message naming the file, never an exception or a crash.
TEST(CatalogueLoader, NamesTheFileOfTextThatCannotBeParsed) {
    TempDir dir;
    const std::string folder = Fixture().Write(dir);
    // The text before the brackets takes 17 columns, so bracket k is at column 17 + k. The object
    // is level 1 and bracket k opens level 1 + k, so the 64th opens level 65, at column 81, the
    // place the message gives. A million brackets would exhaust the stack of a parser that
    // recursed into each one.
    const std::string deep = "{\"CategoryData\": " + std::string(1'000'000, '[') + "}";
    const struct {
        std::string text, error;
    } cases[] = {
        {"{\"CategoryData\": [1e400]}",
         "catalogue/makeup.json: not valid JSON (number overflow parsing '1e400' at "
         "line 1, column 23: out of the range of a number)"},
        {deep, "catalogue/makeup.json: nested deeper than 64 levels at line 1, column 81"},
        {"{\"Name\": \"a\", \"CategoryData\": [], \"Name\": \"b\"}",
         "catalogue/makeup.json: Name: given twice in one object (each field may appear once)"},
        {"[]", "catalogue/makeup.json: expected a container {\"CategoryData\": [...]}"},
    };
    // Both mode files stay valid throughout, so makeup.json is the only possible source of an
    // error. Each text goes through the folder load and through ReadContainerText, which must give
    // the same message.
    for (const auto& c : cases) {
        WriteText(folder, "makeup.json", c.text);
        CatalogueLoader::LoadFolder(folder); // must not throw
        EXPECT_EQ(CatalogueLoader::LoadFolder(folder).error, c.error);
        EXPECT_EQ(CatalogueLoader::ReadContainerText(c.text, "catalogue/makeup.json",
                                                     CatalogueLoader::ContainerKind::Makeup)
                      .error,
                  c.error);
    }
}

TEST(CatalogueLoader, LooksUpPicturesWhenGivenTheArtFolder) {
    TempDir dir;
    Fixture f;
    const std::string folder = f.Write(dir);
    // None of the pictures exist, yet the folder loads: without an art folder, picture names are
    // not looked up.
    EXPECT_TRUE(CatalogueLoader::LoadFolder(folder).ok);
    game::CatalogueLoadOptions options;
    // This folder is never created, so the first picture looked up is the one reported. That is
    // the main icon of the first category, ahead of the pictures of its items.
    options.artDir = (dir / "art").string();
    const auto r = CatalogueLoader::LoadFolder(folder, options);
    EXPECT_EQ(r.error, "catalogue/mode_0.json: CategoryData[0].MainIcon: no art \"icon\" (" +
                           (dir / "art" / "icon.svg").string() + ")");
}

TEST(Catalogue, ProcessWideCatalogueKeepsItsMakeupFlagsForTheSession) {
    // Declared first so that it is destroyed last, after everything in the test that uses the
    // process-wide catalogue.
    engine::ProcessStateScope session;
    TempDir dir;
    Fixture f;
    // A copy of mode 0 is a valid third mode: its shared category matches exactly, and its
    // category 1 has keys under mode number 2.
    f.modes.push_back(f.modes[0]);
    const std::string folder = f.Write(dir);
    // The result is the error text, so an empty string means success.
    ASSERT_EQ(game::Catalogue::LoadInstanceFrom(folder), "");
    auto& catalogue = game::Catalogue::Instance();
    EXPECT_TRUE(catalogue.Ok());
    EXPECT_EQ(catalogue.Modes().size(), 3u);
    // With three modes the valid numbers are 0 to 2. The first number past the end and a negative
    // one both give null.
    EXPECT_EQ(catalogue.Mode(3), nullptr);
    EXPECT_EQ(catalogue.Mode(-1), nullptr);
    ASSERT_NE(catalogue.Mode(2), nullptr);

    // The makeup container is the process's own: an advertisement unlock stays.
    catalogue.Makeup().CategoryData[0].CategoryItem[1].WatchAdItemUnlock = true;
    // Asks for the instance again, so the flag is shown to live in the process's catalogue and not
    // in a copy.
    EXPECT_TRUE(game::Catalogue::Instance().Makeup().CategoryData[0].CategoryItem[1].WatchAdItemUnlock);

    // A failed load leaves an empty catalogue that says why.
    std::filesystem::remove(std::filesystem::path(folder) / "makeup.json");
    // The two good mode files are still in the folder, yet none of their modes are kept: one
    // missing file empties the whole catalogue, including what the earlier load had put there.
    EXPECT_EQ(game::Catalogue::LoadInstanceFrom(folder), "catalogue/makeup.json: missing");
    EXPECT_FALSE(game::Catalogue::Instance().Ok());
    EXPECT_TRUE(game::Catalogue::Instance().Modes().empty());
}

} // namespace
