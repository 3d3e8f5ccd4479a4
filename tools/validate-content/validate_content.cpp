// validate-content: checks every content file under an assets folder the way the game
// reads it, then rasterises every picture the content and the art's sprite record name,
// once each, the way the game draws them. Prints each fault (file, field, what was
// expected) and exits 1, or a one-line summary and exits 0. Exit 2 for a bad command line.
// No input makes it crash: a fault it did not foresee is still a message and exit 1.
//
//   validate-content [ASSETS_DIR]    default: the first assets/ found from the working folder up
#include "game/ads/AdSettings.h"
#include "game/content/ArtManifest.h"
#include "game/features/content/FeatureContent.h"
#include "game/progression/LevelContent.h"
#include "game/progression/MapTiles.h"
#include "game/shell/notifications/LocalNotificationSystem.h"
#include "game/shell/settings/LinkSettings.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "platform/sdl2/ArtRasterCheck.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

int Validate(const std::string& assets) {
    game::CatalogueSummary summary;
    std::vector<std::string> pictures;
    if (std::string fault = game::ValidateCatalogueContent(assets, &summary, &pictures); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    const std::filesystem::path data = std::filesystem::path(assets) / "data";
    if (std::string fault = game::ReadAdSettings(data / "ads.json").error; !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    const game::LevelContentLoadResult levels = game::LevelContent::LoadFolder((data / "levels").string());
    if (!levels.ok) {
        std::fprintf(stderr, "%s\n", levels.error.c_str());
        return 1;
    }
    for (const game::MapTile& tile : game::progression::MapTileGrid(levels.data.map))
        pictures.push_back(tile.sprite);
    for (const auto* list : {&levels.data.characters.CharacterIcon, &levels.data.backgrounds.LevelBgIcon})
        pictures.insert(pictures.end(), list->begin(), list->end());
    game::features::FeatureContentData features;
    if (std::string fault = game::features::ReadFeatureContent(assets, features); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    std::vector<game::Notification> notifications;
    game::LinkSettings links;
    std::string fault;
    if (!game::LoadNotifications(assets, notifications, fault) ||
        !game::LinkSettings::Load(assets, links, fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    const std::string manifestPath = (std::filesystem::path(assets) / "art" / "manifest.json").string();
    const game::content::ArtManifest manifest =
        game::content::ReadArtManifestFile(manifestPath, "art/manifest.json");
    if (!manifest.ok) {
        std::fprintf(stderr, "%s\n", manifest.error.c_str());
        return 1;
    }
    std::set<std::string> named(pictures.begin(), pictures.end());
    for (const auto& sprite : manifest.sprites)
        if (named.insert(sprite.name).second) pictures.push_back(sprite.name);
    const std::vector<std::string> artFaults = platform::CheckArtRasterises(assets, pictures);
    for (const std::string& fault : artFaults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    if (!artFaults.empty()) return 1;
    std::printf("content ok: %d modes, %d clothing categories with %d items, %d makeup categories with %d "
                "items, %zu levels on the map; %zu pictures rasterised\n",
                summary.modes, summary.clothingCategories, summary.clothingItems, summary.makeupCategories,
                summary.makeupItems, levels.data.levels.levelData.size(), named.size());
    std::printf("features ok: %zu calendar days, %zu wheel sectors, %zu tasks, %zu vote options\n",
                features.dailyReward.days.size(), features.spinWheel.sectors.size(), features.tasks.tasks.size(),
                features.vote.options.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(argc > 2 ? stderr : stdout, "usage: validate-content [ASSETS_DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    try {
        const std::string assets = argc == 2 ? argv[1] : game::Catalogue::AssetsDir();
        if (assets.empty()) {
            std::fprintf(stderr, "validate-content: no assets folder found; pass one\n");
            return 2;
        }
        return Validate(assets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "validate-content: %s\n", e.what());
        return 1;
    }
}
