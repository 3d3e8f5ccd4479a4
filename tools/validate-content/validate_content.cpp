// validate-content: checks every content file under an assets folder the way the game
// reads it. Prints the first fault (file, field, what was expected) and exits 1, or a
// one-line summary and exits 0. Exit 2 for a bad command line.
//
//   validate-content [ASSETS_DIR]    default: the first assets/ found from the working folder up
#include "game/ads/AdSettings.h"
#include "game/progression/LevelContent.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/CatalogueLoader.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(argc > 2 ? stderr : stdout, "usage: validate-content [ASSETS_DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    const std::string assets = argc == 2 ? argv[1] : game::Catalogue::AssetsDir();
    if (assets.empty()) {
        std::fprintf(stderr, "validate-content: no assets folder found; pass one\n");
        return 2;
    }
    game::CatalogueSummary summary;
    if (std::string fault = game::ValidateCatalogueContent(assets, &summary); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    if (std::string fault = game::ReadAdSettings(std::string(assets) + "/data/ads.json").error; !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    const game::LevelContentLoadResult levels = game::LevelContent::LoadFolder(std::string(assets) + "/data/levels");
    if (!levels.ok) {
        std::fprintf(stderr, "%s\n", levels.error.c_str());
        return 1;
    }
    std::printf(
        "content ok: %d modes, %d clothing categories with %d items, %d makeup categories with %d items, "
        "%zu levels on the map\n",
        summary.modes, summary.clothingCategories, summary.clothingItems, summary.makeupCategories,
        summary.makeupItems, levels.data.levels.levelData.size());
    return 0;
}
