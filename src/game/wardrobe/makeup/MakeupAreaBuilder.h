#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/wardrobe/CategoryData.h"
#include "game/wardrobe/ItemStripWidgets.h"

namespace game {

class MakeupButtonScript;
class MakeupManagerScript;
class MakeupPanelScript;
class MakeUpBackButtonScript;

// What the gameplay scene sets on its makeup area.
struct MakeupAreaSettings : ItemAreaTexts {
    MakeupAreaSettings() : ItemAreaTexts("Makeup", "Add a touch of makeup to complete your look!") {}

    // The makeup container (the catalogue's; it must outlive the scene).
    CategoryDataContainerScriptable* container = nullptr;
};

// The pieces of a built makeup area that other parts of the scene wire to.
struct MakeupAreaParts : ItemAreaParts<MakeupManagerScript, MakeupPanelScript> {
    MakeUpBackButtonScript* backButton = nullptr;
};

// Builds the makeup area under `canvasParent` (a node of a full-screen canvas, centred):
// the node "MakeupArea" with the makeup controller and the makeup panel on it, and below
// it "MakeupPanel" (the category bar "CategoryBar" over the item strip "ItemStrip", both
// scrolling sideways, at the bottom of the screen) and the back button "BackButton"
// above the bar's left end. The area starts hidden on its first frame (the scene opens in
// the dress-up area); the makeup button shows it. Buttons are made from templates as the
// controller asks: "CategoryBar/View/Buttons/CategoryButton<c>" for category c and
// "ItemStrip/View/Items/ItemButton<n>" for the n-th pooled item button.
// Returns the area's node; `parts`, when given, receives the pieces.
engine::Node* BuildMakeupArea(engine::Node* canvasParent, const MakeupAreaSettings& settings = {},
                              MakeupAreaParts* parts = nullptr);

// The dress-up area's round "Makeup" button at `position` (layout units, in `parent`),
// named "MakeupButton". Returns its script.
MakeupButtonScript* BuildMakeupButton(engine::Node* parent, engine::Vec2 position);

// Layout of the makeup area (layout units, origin at the screen's centre, y up).
namespace makeup_layout {
inline constexpr float ItemStripY = -770;
inline constexpr engine::Vec2 ItemStripSize{1080, 380};
// The strip shows exactly ItemsInView whole tiles at either end of its scroll: a tile cut
// by the strip's edge at rest would be a sliver of a tap target.
inline constexpr int ItemsInView = 4;
inline constexpr engine::Vec2 ItemButtonSize{232, 244};
inline constexpr float ItemSpacing = 22;
inline constexpr engine::Vec2 ItemViewSize{ItemsInView * ItemButtonSize.x + ItemsInView * ItemSpacing, 270};
inline constexpr float CategoryBarY = -475;
inline constexpr engine::Vec2 CategoryBarSize{1080, 210};
inline constexpr engine::Vec2 CategoryViewSize{1030, 180};
inline constexpr engine::Vec2 CategoryButtonSize{160, 160};
inline constexpr float CategorySpacing = 36;
inline constexpr engine::Vec2 BackButtonPosition{-345, -290};
inline constexpr engine::Vec2 BackButtonSize{330, 150};
inline constexpr engine::Vec2 MakeupButtonSize{170, 170};
} // namespace makeup_layout

} // namespace game
