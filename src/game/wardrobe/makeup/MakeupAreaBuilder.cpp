/*
 * Builds the makeup area and the button that leads to it from code. BuildMakeupArea puts the
 * manager and the panel script on one full-screen node, creates the two scrolling rows and the
 * back button below it, then hands the panel the rows and the templates for their buttons.
 * BuildMakeupButton is separate and makes the round entry button under whatever parent it is
 * given.
 */
#include "game/wardrobe/makeup/MakeupAreaBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/ItemStripWidgets.h"
#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"
#include "game/wardrobe/makeup/MakeupButtonScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/makeup/MakeupPanelScript.h"

namespace game {

namespace {
using engine::Vec2;
using namespace makeup_layout;
namespace colors = art::colors;

// Each sprite is named by its art path and its size in units.
constexpr art::Sprite RoundButton{"ui/button_round", {150, 150}};
constexpr art::Sprite Check{"ui/check", {96, 96}};
constexpr art::Sprite LipstickIcon{"makeup/category_lipstick", {120, 120}};

// The chosen category: a soft white glow and a bright ring just outside the button's rim;
// white reads best around a pink button on the rose bar.
constexpr item_strip::CategoryTabStyle CategoryTab{CategoryButtonSize, LipstickIcon, 1.6f, 1.34f,
                                                   engine::Color::White()};
// The lipstick picture is only the templates' starting icon, for tabs and tiles alike.
constexpr item_strip::ItemTileStyle ItemTile{ItemButtonSize, LipstickIcon, 14};
constexpr item_strip::RowLayout CategoryRow{CategoryBarY, CategoryBarSize, CategoryViewSize, CategorySpacing};
constexpr item_strip::RowLayout ItemRow{ItemStripY, ItemStripSize, ItemViewSize, ItemSpacing};

// A decorative image that never takes the pointer (the button above it does).
engine::Image* Decor(engine::Image* image) {
    // Otherwise an icon or tick lying over the backdrop would catch the pointer in its place.
    image->raycastTarget = false;
    return image;
}
} // namespace

// Needs a canvas parent and settings; parts may be null when the caller wants only the node.
engine::Node* BuildMakeupArea(engine::Node* canvasParent, const MakeupAreaSettings& settings,
                              MakeupAreaParts* parts) {
    engine::Node* area = widgets::AddRect(*canvasParent, "MakeupArea", {0, 0},
                                          {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    // The size given above is the reference layout; stretching makes the area follow its parent on
    // other screen shapes.
    widgets::StretchFull(*area);
    auto* manager = area->AddComponent<MakeupManagerScript>();
    auto* panel = area->AddComponent<MakeupPanelScript>();
    // The manager and the panel are separate components on the same node: the manager gets the
    // data and settings, the panel the nodes and templates further down.
    manager->MakeupDataContainer = settings.container;
    settings.ApplyTo(*manager);

    // Both rows hang from this node, while the back button hangs from the area itself, so showing
    // or hiding the rows leaves the button as it is.
    engine::Node* bars = widgets::AddRect(*area, "MakeupPanel", {0, 0}, area->size);
    widgets::StretchFull(*bars);
    // The strip shows exactly ItemsInView tiles, so its row is centred like the bar's.
    const item_strip::ScrollingRow strip = item_strip::AddItemStrip(*bars, ItemRow, false);
    const item_strip::ScrollingRow bar = item_strip::AddCategoryBar(*bars, CategoryRow);

    engine::Button* back = widgets::AddTextButton(*area, "BackButton", art::ButtonPurple, BackButtonPosition,
                                                  BackButtonSize, "Dress up", 50);
    // Must go on the node that already carries the Button, since the script's Awake looks for it
    // there and connects nothing if it is missing.
    auto* backScript = back->GetNode()->AddComponent<MakeUpBackButtonScript>();
    // Everything of the area keeps to the bottom edge, the button just above the bar.
    widgets::AnchorBottomBar(*strip.node);
    // Both rows get the same anchoring, which keeps the distance between them when the screen's
    // height changes.
    widgets::AnchorBottomBar(*bar.node);
    widgets::AnchorBottom(*back->GetNode());

    panel->MakeupPanel = bars;
    panel->BackButton = backScript;
    // The panel receives one template for each kind of button and the row it belongs in; no tab or
    // tile is placed in the rows here.
    panel->CategoryButton = item_strip::CategoryTabTemplate(CategoryTab);
    panel->CategoryButtonParent = bar.row;
    panel->CategoryItemButton = item_strip::ItemTileTemplate(ItemTile);
    panel->CategoryItemButtonParent = strip.row;

    // Filled last, when every pointer in it exists. The scroll views are handed out only here, as
    // the panel is given just the rows.
    if (parts) *parts = {{area, manager, panel, bar.scroll, strip.scroll}, backScript};
    return area;
}

MakeupButtonScript* BuildMakeupButton(engine::Node* parent, Vec2 position) {
    engine::Node* root = widgets::AddRect(*parent, "MakeupButton", position, MakeupButtonSize);
    // Left as a pointer target, unlike the icon and the tick, because it is the surface the player
    // taps.
    engine::Image* backdrop = widgets::AddImage(*root, "Backdrop", RoundButton, {0, 10}, MakeupButtonSize);
    engine::Image* icon =
        Decor(widgets::AddImage(*root, "Icon", LipstickIcon, {0, 18}, MakeupButtonSize * 0.6f));
    icon->preserveAspect = true;
    widgets::LabelStyle style;
    style.fontSize = 34;
    style.color = colors::White;
    style.shadow = true;
    // The label's centre is 10 units above the root's bottom edge; at 48 high it reaches 34 above
    // that edge and 14 below it.
    widgets::AddLabel(*root, "Label", "Makeup", {0, -MakeupButtonSize.y / 2 + 10}, {200, 48}, style);
    engine::Image* tick = Decor(widgets::AddImage(*root, "Tick", Check, {60, 66}, {56, 56}));
    // Hidden from the start; the script gets the node as TickObject so that it can be shown later.
    tick->GetNode()->SetActive(false);
    auto* button = root->AddComponent<engine::Button>();
    // The root is a bare rectangle without an image, so the button is told to use the backdrop as
    // its graphic.
    button->SetTargetGraphic(backdrop);
    auto* script = root->AddComponent<MakeupButtonScript>();
    script->TickObject = tick->GetNode();
    return script;
}

} // namespace game
