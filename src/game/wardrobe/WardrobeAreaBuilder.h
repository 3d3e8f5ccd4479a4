#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/wardrobe/CategoryData.h"
#include "game/wardrobe/ItemStripWidgets.h"

#include <vector>

namespace game {

class CategoryManagerScript;
class CategoryPanelScript;

// What the gameplay scene sets on its dress-up area.
struct WardrobeAreaSettings : ItemAreaTexts {
    WardrobeAreaSettings()
        : ItemAreaTexts("Not quite ready!",
                        "Pick something from a few more categories before the judges see you.") {}

    // The clothing containers by mode, copied into the controller (Catalogue::Modes()).
    std::vector<CategoryDataContainerScriptable> containers;
    // The scene's back button, shown and hidden with the dress-up bars. May be null.
    engine::Node* backButton = nullptr;
};

// The pieces of a built dress-up area that other parts of the scene wire to.
struct WardrobeAreaParts : ItemAreaParts<CategoryManagerScript, CategoryPanelScript> {
    // The tutorial's preview step takes it.
    engine::Node* previewButton = nullptr;
    // An empty node where the makeup switch button goes (build it at {0, 0} inside); it
    // hides with the dress-up bars.
    engine::Node* makeupButtonPlace = nullptr;
};

// Builds the dress-up area under `canvasParent` (a node of a full-screen canvas, centred):
// the node "WardrobeArea" with the wardrobe controller and panel on it, and below it
// "CategoryPanel" holding, from the bottom of the screen up, the item strip "ItemStrip",
// the category bar "CategoryBar" (both scrolling sideways), the "PreviewButton" on the
// right and "MakeupButtonPlace" on the left. The bar tucks down behind the strip while
// the buy popup takes its place; the strip dips below the screen while it is refilled.
// Buttons are made as the controller asks: "CategoryBar/View/Buttons/CategoryButton<c>"
// for category c and "ItemStrip/View/Items/ItemButton<n>" for the n-th pooled button.
// Returns the area's node; `parts`, when given, receives the pieces.
engine::Node* BuildWardrobeArea(engine::Node* canvasParent, const WardrobeAreaSettings& settings = {},
                                WardrobeAreaParts* parts = nullptr);

// Layout of the dress-up area (layout units, origin at the screen's centre, y up). The
// bars sit where the makeup area's do, so switching areas keeps the player's bearings;
// the character has the screen above the buttons' row (y > -200).
namespace wardrobe_layout {
inline constexpr float ItemStripY = -770;
inline constexpr float ItemStripHiddenY = -1200;
inline constexpr engine::Vec2 ItemStripSize{1080, 380};
// At rest the strip shows four whole tiles and the bar five whole tabs, with nothing cut
// at the view's edge (a sliver of a button is a tap target too small to hit).
inline constexpr engine::Vec2 ItemViewSize{1040, 270};
inline constexpr engine::Vec2 ItemButtonSize{236, 250};
inline constexpr float ItemSpacing = 24;
inline constexpr float CategoryBarY = -475;
inline constexpr float CategoryBarHiddenY = -1200;
inline constexpr engine::Vec2 CategoryBarSize{1080, 210};
inline constexpr engine::Vec2 CategoryViewSize{1040, 206};
inline constexpr engine::Vec2 CategoryButtonSize{160, 160};
inline constexpr float CategorySpacing = 48;
inline constexpr engine::Vec2 PreviewButtonPosition{345, -290};
inline constexpr engine::Vec2 PreviewButtonSize{330, 150};
inline constexpr engine::Vec2 MakeupButtonPosition{-420, -262};
inline constexpr engine::Vec2 MakeupButtonSize{170, 170};
} // namespace wardrobe_layout

} // namespace game
