// The level content: the shipped files and their curve, and the loader's faults, each
// naming the file and the field.
#include "game/progression/LevelContent.h"
#include "game/progression/MapTiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The macro expands to a string literal, so the compiler joins it with the path after it. The
// tests read the files in the source tree, and an edit there is seen without a copy step.
const std::string Shipped = RUNWAY_SOURCE_DIR "/assets/data/levels";

// The catalogue's real scores: a careless look, the best look of free items, the best look.
constexpr int CarelessLook = 3;
// 112 points, the border of the curve test: a level asking for 112 still counts as winnable with
// free items, one asking for 113 does not.
constexpr int BestFreeLook = 72 + 40;
// 388 points, the highest score a level may ask for. A change to the catalogue's scores has to be
// carried into these constants by hand, since nothing here reads the catalogue.
constexpr int BestLook = 258 + 130;

// The load must succeed before anything else is checked, because a failed load hands back no
// levels. Levels and markers are matched by index, so their counts must be equal.
TEST(LevelContent, ShippedContentLoadsWithOneLevelPerMarker) {
    const game::LevelContentLoadResult r = game::LevelContent::LoadFolder(Shipped);
    ASSERT_TRUE(r.ok) << r.error;
    const auto& levels = r.data.levels.levelData;
    EXPECT_GE(levels.size(), 40u);
    EXPECT_EQ(levels.size(), r.data.map.Markers.size());
    EXPECT_GE(r.data.cities.CityName.size(), 12u);
    EXPECT_FALSE(r.data.characters.CharacterIcon.empty());
    EXPECT_FALSE(r.data.backgrounds.LevelBgIcon.empty());
    // The content stores a picture as a name relative to the art folder, without its extension. A
    // missing file is reported by that name and the loop goes on, so one run lists them all.
    for (const std::string& picture : r.data.characters.CharacterIcon)
        EXPECT_TRUE(fs::exists(RUNWAY_SOURCE_DIR "/assets/art/" + picture + ".svg")) << picture;
    for (const std::string& picture : r.data.backgrounds.LevelBgIcon)
        EXPECT_TRUE(fs::exists(RUNWAY_SOURCE_DIR "/assets/art/" + picture + ".svg")) << picture;
    // The grid is worked out from the map's size and tile size, so this catches a map that was
    // resized without its tiles being written again. An empty grid would make the loop below pass
    // without checking a file, hence the assertion first.
    const std::vector<game::MapTile> tiles = game::progression::MapTileGrid(r.data.map);
    ASSERT_FALSE(tiles.empty());
    for (const game::MapTile& tile : tiles)
        EXPECT_TRUE(fs::exists(RUNWAY_SOURCE_DIR "/assets/art/" + tile.sprite + ".svg")) << tile.sprite;
}

// Checks the curve as a whole: the bounds hold for each level, the growth between neighbours, and
// the split into free and bought looks over the full list.
TEST(LevelContent, CurveStartsWithFreeItemsAndEndsWithinTheBestLook) {
    const game::LevelContentLoadResult r = game::LevelContent::LoadFolder(Shipped);
    ASSERT_TRUE(r.ok) << r.error;
    const auto& levels = r.data.levels.levelData;
    ASSERT_GE(levels.size(), 10u);
    int freeLevels = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level index " + std::to_string(i));
        // With these two bounds a required score lies from 4 to 388, both ends included.
        EXPECT_GT(levels[i].ScoreRequired, CarelessLook) << "a careless look must never win";
        EXPECT_LE(levels[i].ScoreRequired, BestLook) << "every level must be winnable";
        EXPECT_LT(levels[i].LoseReward, levels[i].WinReward);
        // The first level has no predecessor, and the unsigned index would wrap at i - 1. Growth
        // is strict, so two neighbouring levels with the same score or win reward fail.
        if (i > 0) {
            EXPECT_GT(levels[i].ScoreRequired, levels[i - 1].ScoreRequired);
            EXPECT_GT(levels[i].WinReward, levels[i - 1].WinReward);
        }
        // Because scores rise strictly, the levels counted here are the first ones in the list, so
        // a count of 5 means that levels 0 to 4 need no bought item.
        if (levels[i].ScoreRequired <= BestFreeLook) ++freeLevels;
    }
    EXPECT_GE(freeLevels, 5) << "the first levels are won with free items";
    EXPECT_GT(levels.back().ScoreRequired, BestFreeLook) << "later levels need bought items";
}

// Marker positions are measured from the map's centre, so the distance from the centre plus half a
// view may not exceed half the map. On a map of 1800 x 5800, x may reach 360 (360 + 540 = 900) and
// y 1940 (1940 + 960 = 2900) to either side.
TEST(LevelContent, MarkersKeepAGlidedViewOnTheMap) {
    const game::LevelContentLoadResult r = game::LevelContent::LoadFolder(Shipped);
    ASSERT_TRUE(r.ok) << r.error;
    // A glide centres the marker unclamped: half a view (1080 x 1920) must fit around it.
    for (size_t i = 0; i < r.data.map.Markers.size(); ++i) {
        const engine::Vec2 p = r.data.map.Markers[i];
        EXPECT_LE(std::abs(p.x) + 540, r.data.map.Size.x / 2) << "marker " << i;
        EXPECT_LE(std::abs(p.y) + 960, r.data.map.Size.y / 2) << "marker " << i;
    }
}

// A copy of the shipped folder with one file changed.
class BrokenLevels : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The folder carries the test's name so that tests running side by side do not share it. A
        // parameterised test's name contains a slash, which makes this a nested path.
        dir = fs::temp_directory_path() /
              ("levels_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run left behind; fs::copy below throws if its target file
        // already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(Shipped)) fs::copy(entry.path(), dir / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Opening the stream truncates the copied file, and the temporary stream closes at the end of
    // the statement, so the text is on disk before Fault() loads the folder.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    // Loads the changed folder and returns the error for the caller to search. The checks are
    // EXPECT and not ASSERT because ASSERT returns without a value, which a function returning a
    // string cannot do.
    std::string Fault() {
        const game::LevelContentLoadResult r = game::LevelContent::LoadFolder(dir.string());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.data.levels.levelData.empty()) << "no half-read content";
        return r.error;
    }
};

struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    const char* file;
    const char* text;
    // A part of the expected error, not the whole of it, so the loader's wording may go on after
    // it.
    const char* message;
};

// A one-marker map of the given width cut into tiles of the given width.
#define MAP_WITH_TILES(mapWidth, tileWidth) \
    R"({"Map": {"Tiles": "map/world/tile", "Width": )" #mapWidth R"(, "Height": 5800, "TileWidth": )" #tileWidth \
    R"(, "TileHeight": 580}, "Markers": [{"X": 0, "Y": 0}]})"
// A map without a fault of its own: 600 goes 3 times into 1800 and 580 goes 10 times into 5800.
// The only thing left to report is that its two markers do not match the shipped levels.
const char* TwoMarkers = R"({"Map": {"Tiles": "map/world/tile", "Width": 1800, "Height": 5800, "TileWidth": 600,
  "TileHeight": 580}, "Markers": [{"X": 0, "Y": 0}, {"X": 10, "Y": 100}]})";

// Each row replaces one file and leaves the other shipped files in place, so the fault comes from
// that row's text. Two messages contain the shipped count of 40 and must change when a level and
// its marker are added.
const FaultCase kFaults[] = {
    {"MissingField", "levels.json",
     R"({"Levels": [{"ScoreRequired": 20, "WinReward": 60, "LoseReward": 15}]})",
     "levels.json: Levels[0].OtherPlayerScore"},
    {"ZeroRequiredScore", "levels.json",
     R"({"Levels": [{"ScoreRequired": 0, "WinReward": 60, "LoseReward": 15, "OtherPlayerScore": 0}]})",
     "levels.json: Levels[0].ScoreRequired"},
    {"NegativeRequiredScore", "levels.json",
     R"({"Levels": [{"ScoreRequired": 20, "WinReward": 60, "LoseReward": 15, "OtherPlayerScore": 20},
                    {"ScoreRequired": -5, "WinReward": 60, "LoseReward": 15, "OtherPlayerScore": 0}]})",
     "levels.json: Levels[1].ScoreRequired"},
    {"MisspeltField", "levels.json",
     R"({"Levels": [{"ScoreRequired": 20, "WinReward": 60, "LooseReward": 15, "OtherPlayerScore": 20}]})",
     "levels.json: Levels[0].LooseReward: unknown field"},
    {"NoLevels", "levels.json", R"({"Levels": []})", "levels.json: Levels: expected at least one level"},
    {"NotJson", "levels.json", "{\"Levels\": [", "levels.json"},
    {"FewerLevelsThanMarkers", "levels.json",
     R"({"Levels": [{"ScoreRequired": 20, "WinReward": 60, "LoseReward": 15, "OtherPlayerScore": 20}]})",
     "levels.json: Levels: 1 levels for 40 map markers"},
    {"MoreLevelsThanMarkers", "world_map.json", TwoMarkers, "levels.json: Levels: 40 levels for 2 map markers"},
    {"MarkerOffTheMap", "world_map.json",
     R"({"Map": {"Tiles": "map/world/tile", "Width": 1800, "Height": 5800, "TileWidth": 600, "TileHeight": 580},
         "Markers": [{"X": 2000, "Y": 0}]})",
     "world_map.json: Markers[0].X"},
    // Tiles that do not divide the map would leave a strip undrawn or run past its edge.
    {"TilesLeaveAStrip", "world_map.json", MAP_WITH_TILES(1800, 700),
     "world_map.json: Map.TileWidth: expected a width that divides"},
    {"TileWiderThanTheMap", "world_map.json", MAP_WITH_TILES(1800, 3600), "world_map.json: Map.TileWidth"},
    {"FractionalMapSize", "world_map.json", MAP_WITH_TILES(1800.5, 600),
     "world_map.json: Map.Width: expected a whole number"},
    {"BleedPastTheNeighbours", "world_map.json",
     R"({"Map": {"Tiles": "map/world/tile", "Width": 1800, "Height": 5800, "TileWidth": 600, "TileHeight": 580,
         "TileBleed": 300}, "Markers": [{"X": 0, "Y": 0}]})", "world_map.json: Map.TileBleed"},
    {"NoTiles", "world_map.json", R"({"Map": {"Width": 1800, "Height": 5800, "TileWidth": 600, "TileHeight": 580},
         "Markers": [{"X": 0, "Y": 0}]})", "world_map.json: Map.Tiles"},
    {"NoCities", "cities.json", R"({"CityName": []})", "cities.json: CityName: expected at least one entry"},
    {"EmptyCityName", "cities.json", R"({"CityName": ["Paris", ""]})", "cities.json: CityName[1]"},
    {"NoPictures", "characters.json", R"({"CharacterIcon": 3})", "characters.json: CharacterIcon: expected a list"},
};

// Adding the parameter through WithParamInterface leaves BrokenLevels a plain fixture, which
// TEST_F below still uses.
class BrokenLevelFile : public BrokenLevels, public ::testing::WithParamInterface<FaultCase> {};

// The fault is loaded once and kept, so a failure prints the same message that was searched.
TEST_P(BrokenLevelFile, NamesFileAndField) {
    Write(GetParam().file, GetParam().text);
    const std::string fault = Fault();
    EXPECT_NE(fault.find(GetParam().message), std::string::npos) << fault;
}

// The last argument names each case after its row, giving for example
// Loader/BrokenLevelFile.NamesFileAndField/NoLevels instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Loader, BrokenLevelFile, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrokenLevels, MissingFileIsNamed) {
    fs::remove(dir / "cities.json");
    EXPECT_NE(Fault().find("cities.json"), std::string::npos);
}

// Five reads of three names wrap after C. Without the reset the next map name would be C and the
// next list name B, so the two final reads of A show that both positions went back to the start.
// An empty list gives an empty string.
TEST(CyclingRead, NamesRepeatInOrderAndTheTwoPositionsAreIndependent) {
    game::CityNameData cities;
    cities.CityName = {"A", "B", "C"};
    std::string map, list;
    for (int i = 0; i < 5; ++i) map += cities.GetMapCityName();
    EXPECT_EQ(map, "ABCAB");
    list += cities.GetCityName();
    EXPECT_EQ(list, "A") << "the list's position is its own";
    cities.ResetData();
    EXPECT_EQ(cities.GetMapCityName(), "A");
    EXPECT_EQ(cities.GetCityName(), "A");
    game::CharacterData empty;
    EXPECT_EQ(empty.GetCharacterIcon(), "");
}

} // namespace
