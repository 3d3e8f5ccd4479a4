#include "game/wardrobe/WardrobeAreaBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/CategoryPanelScript.h"
#include "game/wardrobe/ItemStripWidgets.h"
#include "game/wardrobe/look_snapshot/PreviewSaveLookScript.h"

namespace game {

namespace {
using engine::Vec2;
using namespace wardrobe_layout;

constexpr art::Sprite RoundButton{"ui/button_round", {150, 150}};

// The chosen category: a white ring round its tab on a deep pink glow, so it reads at a
// glance against the pink bar.
constexpr item_strip::CategoryTabStyle CategoryTab{CategoryButtonSize, RoundButton, 1.3f, 1.19f,
                                                   engine::Color::Hex(0xFF3D96)};
constexpr item_strip::ItemTileStyle ItemTile{ItemButtonSize, RoundButton, 16};
constexpr item_strip::RowLayout CategoryRow{CategoryBarY, CategoryBarSize, CategoryViewSize, CategorySpacing};
constexpr item_strip::RowLayout ItemRow{ItemStripY, ItemStripSize, ItemViewSize, ItemSpacing};
} // namespace

engine::Node* BuildWardrobeArea(engine::Node* canvasParent, const WardrobeAreaSettings& settings,
                                WardrobeAreaParts* parts) {
    const Vec2 fullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
    engine::Node* area = widgets::AddRect(*canvasParent, "WardrobeArea", {0, 0}, fullScreen);
    widgets::StretchFull(*area);
    auto* manager = area->AddComponent<CategoryManagerScript>();
    auto* panel = area->AddComponent<CategoryPanelScript>();
    manager->CategoryDataContainer = settings.containers;
    settings.ApplyTo(*manager);

    engine::Node* bars = widgets::AddRect(*area, "CategoryPanel", {0, 0}, fullScreen);
    widgets::StretchFull(*bars);
    // The bar first: it tucks down behind the strip. The strip keeps its first tile in
    // place as it is refilled with every category.
    const item_strip::ScrollingRow bar = item_strip::AddCategoryBar(*bars, CategoryRow);
    const item_strip::ScrollingRow strip = item_strip::AddItemStrip(*bars, ItemRow, true);

    engine::Button* preview = widgets::AddTextButton(*bars, "PreviewButton", art::ButtonPink,
                                                     PreviewButtonPosition, PreviewButtonSize, "Preview", 54);
    engine::Node* makeupPlace =
        widgets::AddRect(*bars, "MakeupButtonPlace", MakeupButtonPosition, MakeupButtonSize);
    // Everything of the area keeps to the bottom edge, the buttons just above the bars.
    widgets::AnchorBottomBar(*bar.node);
    widgets::AnchorBottomBar(*strip.node);
    widgets::AnchorBottom(*preview->GetNode());
    widgets::AnchorBottom(*makeupPlace);
    // While the preview's sheet is up, "Save my look" takes the preview button's place.
    look_snapshot::AddPreviewSaveLook(*area, PreviewButtonPosition);

    panel->CategoryPanel = bars;
    panel->BackButton = settings.backButton;
    panel->PreviewButton = preview->GetNode();
    panel->MakeupButtonPlace = makeupPlace;
    panel->CategoryButton = item_strip::CategoryTabTemplate(CategoryTab);
    panel->CategoryButtonParent = bar.row;
    panel->CategoryObject = bar.node;
    panel->CategoryDefaultPosition = CategoryBarY;
    panel->CategoryMovePosition = CategoryBarHiddenY;
    panel->CategoryItemButton = item_strip::ItemTileTemplate(ItemTile);
    panel->CategoryItemButtonParent = strip.row;
    panel->CategoryItemObject = strip.node;
    panel->CategoryItemDefaultPosition = {0, ItemStripY, 0};
    panel->CategoryItemMovePosition = {0, ItemStripHiddenY, 0};
    panel->CategoryItemScroll = strip.scroll;

    if (parts) *parts = {{area, manager, panel, bar.scroll, strip.scroll}, preview->GetNode(), makeupPlace};
    return area;
}

} // namespace game
