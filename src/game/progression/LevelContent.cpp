/*
 * Loads the level tables, text lists and world map from JSON files, and holds one shared copy for
 * the game. LoadFolder reads the files in a fixed order and stops at the first fault, so its
 * caller gets either complete data or an error text. Instance loads on demand and keeps the
 * outcome together with the assets folder it belongs to. LoadInstanceFrom replaces that copy from
 * a chosen folder, and Reset drops it.
 */
#include "game/progression/LevelContent.h"

#include "engine/core/ProcessState.h"
#include "game/content/ContentReader.h"
#include "game/wardrobe/Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace game {

namespace fs = std::filesystem;
using content::FieldReader;
using content::Json;

namespace {

constexpr int32_t MaxReward = 1'000'000;
constexpr int32_t MaxScore = 100'000;

// Parses one file of the folder; a fault lands in `error`.
bool ReadFile(const fs::path& folder, const std::string& name, Json& out, std::string& error) {
    content::ParseResult parsed = content::ReadContentFile(folder / name, name);
    if (!parsed.ok) {
        error = parsed.error;
        return false;
    }
    // Reached only after a successful parse, so on a fault the caller's value is left as it was.
    out = std::move(parsed.value);
    return true;
}

// A non-empty list of texts under `field` of the file's top object.
std::vector<std::string> ReadTexts(FieldReader& r, const Json& root, const std::string& field) {
    std::vector<std::string> out;
    if (!r.ExpectObject(root, "", "the file {...}")) return out;
    r.OnlyFields(root, "", {field});
    const Json* list = r.Array(root, "", field);
    if (!list) return out;
    if (list->empty()) r.Fail(field, "expected at least one entry");
    // Stops at the first fault, which can leave the list partly filled; the caller has to check
    // Failed before using it.
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const Json& v = (*list)[i];
        if (!v.is_string() || v.get<std::string>().empty())
            r.Fail(FieldReader::Index(field, i), "expected a text that is not empty");
        else
            out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<LevelData> ReadLevels(FieldReader& r, const Json& root) {
    std::vector<LevelData> out;
    if (!r.ExpectObject(root, "", "the file {...}")) return out;
    r.OnlyFields(root, "", {"Levels"});
    const Json* list = r.Array(root, "", "Levels");
    if (!list) return out;
    // The loop below would accept an empty list without complaint, so it is refused here.
    if (list->empty()) r.Fail("Levels", "expected at least one level");
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const std::string path = FieldReader::Index("Levels", i);
        const Json& v = (*list)[i];
        if (!r.ExpectObject(v, path, "a level {...}")) break;
        r.OnlyFields(v, path, {"ScoreRequired", "WinReward", "LoseReward", "OtherPlayerScore"});
        LevelData level;
        // A level needs something to reach: a required score of 0 is won by an undressed look.
        level.ScoreRequired = r.Int(v, path, "ScoreRequired", level.ScoreRequired, true, 1, MaxScore);
        level.WinReward = r.Int(v, path, "WinReward", level.WinReward, true, 0, MaxReward);
        level.LoseReward = r.Int(v, path, "LoseReward", level.LoseReward, true, 0, MaxReward);
        level.OtherPlayerScore = r.Int(v, path, "OtherPlayerScore", level.OtherPlayerScore, true, 0, MaxScore);
        out.push_back(level);
    }
    return out;
}

WorldMapData ReadMap(FieldReader& r, const Json& root) {
    WorldMapData map;
    if (!r.ExpectObject(root, "", "the file {...}")) return map;
    r.OnlyFields(root, "", {"note", "Map", "Markers"});
    if (const Json* m = r.Object(root, "", "Map")) {
        r.OnlyFields(*m, "Map", {"Tiles", "Width", "Height", "TileWidth", "TileHeight", "TileBleed"});
        map.Tiles = r.Text(*m, "Map", "Tiles", true);
        // Whole units: the tiles must meet edge to edge and end at the map's edges.
        map.Size.x = float(r.Int(*m, "Map", "Width", 0, true, 1, 100000));
        map.Size.y = float(r.Int(*m, "Map", "Height", 0, true, 1, 100000));
        // The lower limit of 1 keeps the range in order when Width could not be read and Size.x is
        // 0: the allowed range is then 1 to 1, not 1 to 0.
        map.TileSize.x = float(r.Int(*m, "Map", "TileWidth", 0, true, 1, int64_t(std::max(1.f, map.Size.x))));
        map.TileSize.y = float(r.Int(*m, "Map", "TileHeight", 0, true, 1, int64_t(std::max(1.f, map.Size.y))));
        // A Width of 4096 takes tiles of 512 (remainder 0) but not of 1000 (remainder 96). The
        // Failed check comes first because a tile width that could not be read may be 0, and the
        // remainder would then divide by zero.
        if (!r.Failed() && int(map.Size.x) % int(map.TileSize.x) != 0)
            r.Fail("Map.TileWidth", "expected a width that divides the map's Width exactly");
        if (!r.Failed() && int(map.Size.y) % int(map.TileSize.y) != 0)
            r.Fail("Map.TileHeight", "expected a height that divides the map's Height exactly");
        // Into the neighbours only: a tile reaching past them would cover more than its row.
        map.TileBleed = float(r.Int(*m, "Map", "TileBleed", 0, false, 0,
                                    int64_t(std::min(map.TileSize.x, map.TileSize.y) / 2)));
    }
    const Json* list = r.Array(root, "", "Markers");
    // The marker limits below come from the map's size, so markers are read only when that size is
    // sound. A Width of 4000 allows X from -2000 to 2000.
    if (!list || r.Failed()) return map;
    if (list->empty()) r.Fail("Markers", "expected at least one marker");
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const std::string path = FieldReader::Index("Markers", i);
        const Json& v = (*list)[i];
        if (!r.ExpectObject(v, path, "a marker {...}")) break;
        r.OnlyFields(v, path, {"X", "Y"});
        // Inside the map picture, whose centre is the origin.
        const engine::Vec2 p{r.Float(v, path, "X", 0, true, -map.Size.x / 2, map.Size.x / 2),
                             r.Float(v, path, "Y", 0, true, -map.Size.y / 2, map.Size.y / 2)};
        // File order is kept, since a marker is matched to its level by position in the list.
        map.Markers.push_back(p);
    }
    return map;
}

// The single owner of the shared content; null means nothing is loaded. Being a local static, it
// is created on first use, whatever the order in which other statics start up.
std::unique_ptr<LevelContent>& Held() {
    static std::unique_ptr<LevelContent> held;
    return held;
}

// The content carries state of the run (the data assets' read positions), so each session
// starts from the files again.
const engine::ResetHook contentReset{[] { Held().reset(); }, [] { return !Held(); }};

} // namespace

LevelContentLoadResult LevelContent::LoadFolder(const std::string& folder) {
    LevelContentLoadResult result;
    const fs::path dir(folder);
    LevelContentData& data = result.data;
    // Empties the data as well as setting the error, so a fault in a later file never leaves the
    // tables of earlier files in the result.
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        result.data = {};
        return result;
    };

    Json json;
    std::string error;
    if (!ReadFile(dir, "levels.json", json, error)) return fail(error);
    // Each file gets its own reader, named after it, so a fault is tied to the file it came from.
    FieldReader levels("levels.json");
    data.levels.levelData = ReadLevels(levels, json);
    if (levels.Failed()) return fail(levels.Error());

    struct TextFile {
        const char* file;
        const char* field;
        std::vector<std::string>* out;
    };
    // Each row pairs a file with its one allowed field and the list it fills; another plain text
    // list needs only another row.
    const TextFile lists[] = {
        {"cities.json", "CityName", &data.cities.CityName},
        {"characters.json", "CharacterIcon", &data.characters.CharacterIcon},
        {"level_backgrounds.json", "LevelBgIcon", &data.backgrounds.LevelBgIcon},
    };
    for (const TextFile& list : lists) {
        if (!ReadFile(dir, list.file, json, error)) return fail(error);
        FieldReader reader(list.file);
        *list.out = ReadTexts(reader, json, list.field);
        if (reader.Failed()) return fail(reader.Error());
    }

    if (!ReadFile(dir, "world_map.json", json, error)) return fail(error);
    FieldReader mapReader("world_map.json");
    data.map = ReadMap(mapReader, json);
    if (mapReader.Failed()) return fail(mapReader.Error());

    // The level-start popup reads the entry of every marker's level, and a level with no
    // marker could never be played.
    const size_t levelCount = data.levels.levelData.size(), markerCount = data.map.Markers.size();
    // Runs last because it needs both files read. For example, 12 levels with 11 markers fail the
    // whole load, even though each file is valid alone.
    if (levelCount != markerCount)
        return fail("levels.json: Levels: " + std::to_string(levelCount) + " levels for " +
                    std::to_string(markerCount) + " map markers in world_map.json (expected one level per marker)");
    result.ok = true;
    return result;
}

// A failed load is kept like a good one: later calls return the same object with its error and do
// not read the disk again until the assets folder changes or the content is reset.
LevelContent& LevelContent::Instance() {
    auto& held = Held();
    const std::string assets = Catalogue::AssetsDir();
    // Another assets folder (a test's, a tool's) reads its own content.
    if (held && held->m_dir == assets) return *held;
    // Destroys any content held before, so references from earlier calls to Instance end here and
    // should not be stored across a change of folder.
    held = std::make_unique<LevelContent>();
    held->m_dir = assets;
    if (assets.empty()) {
        held->m_error = "levels: no assets folder (set Catalogue::SetAssetsDir)";
    } else {
        LevelContentLoadResult r = LoadFolder((fs::path(assets) / "data" / "levels").string());
        if (r.ok)
            held->m_data = std::move(r.data);
        else
            held->m_error = r.error;
    }
    // Printed once per load, since calls answered by the held copy return earlier.
    if (!held->Ok()) std::fprintf(stderr, "runway: %s\n", held->m_error.c_str());
    return *held;
}

// Replaces the held content even when the load fails, and returns the error text, empty on
// success. The object is marked with the current assets folder, not with `folder`; that is what
// makes Instance accept it instead of loading the usual files over it.
std::string LevelContent::LoadInstanceFrom(const std::string& folder) {
    LevelContentLoadResult r = LoadFolder(folder);
    auto fresh = std::make_unique<LevelContent>();
    // Kept until the assets folder changes.
    fresh->m_dir = Catalogue::AssetsDir();
    if (r.ok)
        fresh->m_data = std::move(r.data);
    else
        fresh->m_error = r.error;
    Held() = std::move(fresh);
    return r.error;
}

// Ends the life of references handed out by Instance; the next call there reads the files again.
void LevelContent::Reset() {
    Held().reset();
}

} // namespace game
