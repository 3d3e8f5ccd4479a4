/*
 * Feeds one fuzz input, taken as text, to the readers of the game's data files and checks how each
 * reports its outcome. Readers that accept text run first in memory; those that take a folder
 * follow, through a scratch assets folder kept for the whole process. Rejecting an input is fine,
 * but the rejection must carry a message, which for all but the level reader must start with the
 * file's name. The result is empty when every property held, else it describes the first broken
 * one.
 */
#include "fuzz/targets/FuzzTargets.h"
#include "game/ads/AdSettings.h"
#include "game/content/ArtManifest.h"
#include "game/content/ContentReader.h"
#include "game/progression/LevelContent.h"
#include "game/shell/notifications/LocalNotificationSystem.h"
#include "game/shell/settings/LinkSettings.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "game/wardrobe/rig/RigManifestCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace runway::fuzz {

namespace {
const std::string Label = "fuzz.json";

// The colon and space are part of the check, so "fuzz.json: bad value" passes and "fuzz.json"
// alone does not.
bool NamesTheFile(const std::string& error) {
    return error.starts_with(Label + ": ");
}

// An assets folder of this process for the readers that only read files; in memory where
// the system has a memory folder, since it is written twice for every input.
std::filesystem::path TempRoot() {
    // With an error code a missing /dev/shm gives false instead of throwing, and the temporary
    // folder is used.
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}
struct FileAssets {
    // The process id keeps fuzzers running side by side out of each other's files. Must stay
    // declared before levels, which is initialised from it.
    std::filesystem::path root = TempRoot() / ("runway-fuzz-" + std::to_string(getpid()));
    // The level folder is read as a whole: the shipped files, one replaced at a time.
    std::filesystem::path levels = root / "data" / "levels";
    FileAssets() {
        // Makes only the parent; the recursive copy creates the levels folder itself.
        std::filesystem::create_directories(root / "data");
        std::filesystem::copy(std::filesystem::path(RUNWAY_SOURCE_ASSETS) / "data" / "levels", levels,
                              std::filesystem::copy_options::recursive);
    }
    ~FileAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& file, std::string_view text) const {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // a reader opens it.
        std::ofstream(root / "data" / file, std::ios::binary | std::ios::trunc) << text;
    }
};

// The readers of files under assets/data/ that take a folder: the text is written there
// under their file's name.
std::string FileReaders(std::string_view text) {
    // Built on the first input and reused, so the shipped levels are copied once per process.
    static const FileAssets assets;
    assets.Write("notifications.json", text);
    std::vector<game::Notification> notifications;
    std::string error;
    if (!game::LoadNotifications(assets.root.string(), notifications, error) &&
        !error.starts_with("notifications.json: "))
        return "notifications: a fault that does not name the file";
    assets.Write("links.json", text);
    game::LinkSettings links;
    error.clear();
    if (!game::LinkSettings::Load(assets.root.string(), links, error) && !error.starts_with("links.json: "))
        return "links: a fault that does not name the file";

    // The level file that takes the text is the one whose list it names first ("Levels").
    static constexpr std::pair<const char*, const char*> LevelFiles[] = {
        {"\"Levels\"", "levels.json"},
        {"\"CityName\"", "cities.json"},
        {"\"CharacterIcon\"", "characters.json"},
        {"\"LevelBgIcon\"", "level_backgrounds.json"},
        {"\"Markers\"", "world_map.json"}};
    std::string file = "levels.json";
    // npos is the largest size_t, so a key that is absent never wins. With "Markers" at 2 and
    // "Levels" at 40, first goes to 40, then 2, and world_map.json is chosen; with no key it stays
    // levels.json.
    size_t first = std::string_view::npos;
    for (const auto& [key, name] : LevelFiles)
        if (const size_t at = text.find(key); at < first) {
            first = at;
            file = name;
        }
    const std::filesystem::path path = assets.levels / file;
    std::string shipped;
    {
        // The scope closes the file before it is overwritten.
        std::ifstream in(path, std::ios::binary);
        shipped.assign(std::istreambuf_iterator<char>(in), {});
    }
    assets.Write("levels/" + file, text);
    const game::LevelContentLoadResult levels = game::LevelContent::LoadFolder(assets.levels.string());
    // Put back before the result is judged, so an early return cannot leave this input's text
    // behind for the next one.
    assets.Write("levels/" + file, shipped);
    if (!levels.ok && levels.error.empty()) return "levels: a fault with no message";
    return "";
}
} // namespace

std::string Content(Input data) {
    const std::string_view text = Text(data);
    const game::content::ParseResult parsed = game::content::ParseContent(text, Label);
    // Breaks both on success with a message and on failure without one.
    if (parsed.ok != parsed.error.empty()) return "ok and error disagree";
    if (!parsed.ok && !NamesTheFile(parsed.error)) return "a parse fault that does not name the file";
    if (parsed.ok) {
        // What was read writes out and reads back the same.
        const game::content::ParseResult again = game::content::ParseContent(parsed.value.dump(), Label);
        if (!again.ok || again.value != parsed.value) return "a parsed document does not read back";
    }

    using Kind = game::CatalogueLoader::ContainerKind;
    // Runs even when the parse above failed, so malformed text reaches these readers too.
    for (Kind kind : {Kind::Clothing, Kind::Makeup}) {
        const game::CatalogueFileResult r = game::CatalogueLoader::ReadContainerText(text, Label, kind);
        if (r.ok != r.error.empty()) return "catalogue: ok and error disagree";
        if (!r.ok && !NamesTheFile(r.error)) return "catalogue: a fault that does not name the file";
        if (r.ok) {
            for (const auto& cat : r.container.CategoryData)
                if (cat.CategoryItem.size() < 2) return "catalogue: a category of fewer than two items";
        }
    }
    if (const std::string e = game::rig::CheckRigManifestText(text, Label); !e.empty() && !NamesTheFile(e))
        return "rig manifest: a fault that does not name the file";
    const game::content::ArtManifest art = game::content::ReadArtManifestText(text, Label);
    if (art.ok != art.error.empty()) return "art manifest: ok and error disagree";
    if (!art.ok && !NamesTheFile(art.error)) return "art manifest: a fault that does not name the file";
    if (const std::string e = game::ParseAdSettings(text, Label).error; !e.empty() && !NamesTheFile(e))
        return "advertisement settings: a fault that does not name the file";
    return FileReaders(text);
}

} // namespace runway::fuzz
