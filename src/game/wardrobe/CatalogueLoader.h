#pragma once
#include "game/wardrobe/CategoryData.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Everything a catalogue folder holds.
struct CatalogueData {
    // Clothing containers; the position is the mode index (CurrentMode).
    std::vector<CategoryDataContainerScriptable> Modes;
    CategoryDataContainerScriptable Makeup;
};

struct CatalogueLoadOptions {
    // When set, every picture named by the catalogue (MainIcon, BodySprite,
    // CategorySprite) must exist as <artDir>/<name>.svg. Empty: pictures are not looked up.
    std::string artDir;
};

struct CatalogueLoadResult {
    bool ok = false;
    // The first fault found, naming the file, the field and what was expected:
    // "catalogue/mode_2.json: CategoryData[3].CategoryItem[0].ItemScore: expected a whole number".
    std::string error;
    CatalogueData data; // filled only when ok
};

// One container file read on its own (the checks across files are LoadFolder's).
struct CatalogueFileResult {
    bool ok = false;
    std::string error;                         // as CatalogueLoadResult's
    CategoryDataContainerScriptable container; // filled only when ok
};

// Reads and checks the catalogue folder (assets/data/catalogue/):
//   mode_0.json, mode_1.json ...  one clothing container per mode, numbered from 0 without gaps;
//   makeup.json                   the makeup container.
// Each file is one container: {"Name", "CategoryData": [category...]}; a category is
// {"Name", "BodyPartIndex", "MainIcon", "CommonCategoryCheck", "StartTickCheck",
// "CategoryItem": [item...]}; an item has the fields of CategoryItemDataScriptable
// (3-vectors as [x, y, z], "Currency" as "Coin" or "Gems"; `WatchAdItemUnlock` is run-time
// state and cannot be authored). Category fields other than BodyPartIndex, MainIcon and
// CategoryItem may be left out (false / ""), as may every item field (the item defaults,
// ItemScore 10). Unknown fields and files are faults, so a misspelt name cannot silently
// fall back to a default.
//
// Beyond the types it refuses what the game could not play right:
//  - a clothing container of fewer than two categories (the wardrobe opens on the second);
//  - a category of fewer than two items (item 0 is the default; characters dressed at random
//    choose among the others);
//  - a clothing BodyPartIndex outside the rig, or two categories of a mode on one body part;
//    more makeup categories than the rig has face parts, or a makeup BodyPartIndex other than
//    its category index (the score tally finds the face part by it);
//  - StartItemCheck on any item but item 0; a locked item priced 0; a worn image whose scale
//    has a zero axis (it would never show); numbers outside plausible bounds (a scale or
//    position beyond 4000 layout units, a rotation beyond 360 degrees, a price beyond a
//    million, a score beyond 10 000, anything negative but a scale, position or rotation);
//  - two items sharing an unlock record: every key is built ("CategoryItemUnlockSaveString"
//    followed by mode, category and item, mode 0 for shared categories; makeup
//    "MakeupItemUnlockSaveString" followed by "0", category and item) and must belong to one
//    item only; a shared category (CommonCategoryCheck) must also be the same in every mode
//    that has it at that index, since a purchase in one mode unlocks it in all.
class CatalogueLoader {
public:
    static constexpr const char* MakeupFile = "makeup.json";
    static constexpr const char* ClothingKeyPrefix = "CategoryItemUnlockSaveString";
    static constexpr const char* MakeupKeyPrefix = "MakeupItemUnlockSaveString";

    enum class ContainerKind { Clothing, Makeup };

    // Reads one container from its text; `label` names it in messages ("catalogue/mode_0.json").
    // Never throws, whatever the text.
    static CatalogueFileResult ReadContainerText(std::string_view text, const std::string& label,
                                                 ContainerKind kind,
                                                 const CatalogueLoadOptions& options = {});

    // Loads and checks every file of `folder`. Messages name files as "<folder name>/<file>".
    static CatalogueLoadResult LoadFolder(const std::string& folder,
                                          const CatalogueLoadOptions& options = {});
};

// The figures validate-content prints.
struct CatalogueSummary {
    int modes = 0;
    int clothingCategories = 0; // over all modes
    int clothingItems = 0;
    int makeupCategories = 0;
    int makeupItems = 0;
};
CatalogueSummary Summarise(const CatalogueData& data);
// Every picture the catalogue names (icons and worn images), each once, in file order.
std::vector<std::string> PicturesOf(const CatalogueData& data);

// Checks the catalogue of an assets folder (<assets>/data/catalogue, pictures under
// <assets>/art) and that the rig's tables still follow <assets>/art/wardrobe_manifest.json.
// Returns "" when everything holds, else the first fault. `summary` (optional) receives the
// figures of a catalogue that loaded, `pictures` (optional) its PicturesOf and the rig's own
// body and face art.
std::string ValidateCatalogueContent(const std::string& assetsDir, CatalogueSummary* summary = nullptr,
                                     std::vector<std::string>* pictures = nullptr);

} // namespace game
