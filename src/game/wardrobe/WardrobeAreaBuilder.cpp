#include "game/wardrobe/WardrobeAreaBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/CategoryPanelScript.h"

namespace game {

namespace {
using engine::Vec2;
using namespace wardrobe_layout;
namespace colors = art::colors;

constexpr art::Sprite RoundButton{"ui/button_round", {150, 150}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite Check{"ui/check", {96, 96}};
constexpr art::Sprite Lock{"ui/lock", {96, 96}};
constexpr art::SlicedSprite CounterPill{"ui/counter_pill", {260, 80}, {40, 40, 40, 40}};

// The same backings as the makeup area's bars, so both areas read as one wardrobe.
constexpr engine::Color StripColor = engine::Color::Hex(0xFFE4F0);
constexpr engine::Color BarColor = engine::Color::Hex(0xF5B8D4);
constexpr engine::Color SelectedGlow = engine::Color::Hex(0xFF3D96);
// The chosen category: a white ring round its tab on a deep pink glow, so it reads at a
// glance against the pink bar (the bar's view clips the glow to its height).
constexpr float SelectedRingScale = 1.19f;
constexpr float SelectedGlowScale = 1.3f;
constexpr art::Sprite Ring{"ui/burst_ring", {256, 256}};
constexpr engine::Color PriceColor = engine::Color::Hex(0x3E2558);

// A decorative image that never takes the pointer (the button above it does).
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// A row of buttons that scrolls sideways inside `parent`; returns the row. A centred row
// puts a short bar in the middle; a left-aligned one keeps its first button in place as
// it grows (the item strip, refilled with every category).
engine::Node* AddScrollRow(engine::Node& parent, const std::string& rowName, Vec2 viewSize, float spacing,
                           bool leftAligned, engine::ScrollView** scroll) {
    engine::Node* view = widgets::AddRect(parent, "View", {0, 0}, viewSize);
    auto* scrollView = view->AddComponent<engine::ScrollView>();
    scrollView->horizontal = true;
    scrollView->vertical = false;
    engine::Node* row = widgets::AddRect(*view, rowName, {leftAligned ? -viewSize.x / 2 : 0, 0}, viewSize);
    if (leftAligned) row->pivot = {0, 0.5f};
    auto* layout = row->AddComponent<engine::LayoutGroup>();
    layout->direction = engine::LayoutGroup::Direction::Horizontal;
    layout->spacing = spacing;
    layout->padding = {spacing / 2, 0, spacing / 2, 0};
    scrollView->content = row;
    if (scroll) *scroll = scrollView;
    return row;
}

// One category tab: a round button with the category's icon, a pink glow behind it while
// its category is shown and a tick once something is chosen in it.
std::unique_ptr<engine::Node> BuildWardrobeCategoryButton(int index) {
    auto root = engine::Node::Create("CategoryButton" + std::to_string(index));
    root->size = CategoryButtonSize;
    auto* script = root->AddComponent<CategoryButtonScript>();
    engine::Node* selected = widgets::AddRect(*root, "Selected", {0, 0}, CategoryButtonSize);
    Decor(widgets::AddImage(*selected, "Glow", Glow, {0, 0}, CategoryButtonSize * SelectedGlowScale))->color =
        SelectedGlow;
    Decor(widgets::AddImage(*selected, "Ring", Ring, {0, 0}, CategoryButtonSize * SelectedRingScale));
    selected->SetActive(false);
    engine::Image* backdrop = widgets::AddImage(*root, "Backdrop", RoundButton, {0, 0}, CategoryButtonSize);
    engine::Image* icon =
        Decor(widgets::AddImage(*root, "Icon", RoundButton, {0, 4}, CategoryButtonSize * 0.68f));
    icon->preserveAspect = true;
    engine::Image* tick = Decor(widgets::AddImage(*root, "Tick", Check, {56, 56}, {58, 58}));
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(backdrop);
    script->CategoryButton = button;
    script->CategoryImage = icon;
    script->TickObject = tick->GetNode();
    script->SelectedObject = selected;
    return root;
}

// One item tile: the item's icon and, while it is locked, the price pill and a lock.
std::unique_ptr<engine::Node> BuildWardrobeItemButton(int index) {
    auto root = engine::Node::Create("ItemButton" + std::to_string(index));
    root->size = ItemButtonSize;
    auto* script = root->AddComponent<CategoryItemButtonScript>();
    engine::Image* tile = widgets::AddSliced(*root, "Tile", art::Panel, {0, 0}, ItemButtonSize, 0.4f);
    const float iconSide = ItemButtonSize.x - 50;
    engine::Image* icon = Decor(widgets::AddImage(*root, "Icon", RoundButton, {0, 16}, {iconSide, iconSide}));
    icon->preserveAspect = true;

    // The price tag along the tile's lower edge, with the lock on the top-right corner:
    // both belong to the tag, so they show exactly while the item is locked.
    engine::Node* tag = widgets::AddRect(*root, "PriceTag", {0, -ItemButtonSize.y / 2 + 34}, {176, 58});
    Decor(widgets::AddSliced(*tag, "Pill", CounterPill, {0, 0}, {176, 58}, 0.7f));
    engine::Image* currency = Decor(widgets::AddImage(*tag, "Currency", art::Coin, {-56, 0}, {48, 48}));
    currency->preserveAspect = true;
    widgets::LabelStyle priceStyle;
    priceStyle.fontSize = 36;
    priceStyle.color = PriceColor;
    engine::Text* price = widgets::AddLabel(*tag, "Price", "0", {20, 0}, {104, 50}, priceStyle);
    Decor(
        widgets::AddImage(*tag, "Lock", Lock, {ItemButtonSize.x / 2 - 34, ItemButtonSize.y - 100}, {60, 60}));

    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(tile);
    script->CategoryItemButton = button;
    script->CategoryItemImage = icon;
    script->CategoryBuyPriceText = price;
    script->CategoryBuyObject = tag;
    script->CurrencyImage = currency;
    return root;
}

// A template that names every copy after its place in the bar or strip, so each button
// has its own path.
template <class Build> engine::TemplateBuilder Numbered(Build build) {
    auto count = std::make_shared<int>(0);
    return [count, build](engine::Engine&) { return build((*count)++); };
}
} // namespace

engine::Node* BuildWardrobeArea(engine::Node* canvasParent, const WardrobeAreaSettings& settings,
                                WardrobeAreaParts* parts) {
    const Vec2 fullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
    engine::Node* area = widgets::AddRect(*canvasParent, "WardrobeArea", {0, 0}, fullScreen);
    auto* manager = area->AddComponent<CategoryManagerScript>();
    auto* panel = area->AddComponent<CategoryPanelScript>();
    manager->CategoryDataContainer = settings.containers;
    manager->CategoryNullIcon = settings.nullIcon;
    manager->TempCategoryDataStore.Title = settings.title;
    manager->TempCategoryDataStore.Description = settings.description;

    engine::Node* bars = widgets::AddRect(*area, "CategoryPanel", {0, 0}, fullScreen);

    // The bar first: it tucks down behind the strip.
    engine::Node* bar = widgets::AddRect(*bars, "CategoryBar", {0, CategoryBarY}, CategoryBarSize);
    widgets::AddSliced(*bar, "Backing", art::TabBar, {0, 0}, CategoryBarSize, 0.8f)->color = BarColor;
    engine::ScrollView* categoryScroll = nullptr;
    engine::Node* buttons =
        AddScrollRow(*bar, "Buttons", CategoryViewSize, CategorySpacing, false, &categoryScroll);

    engine::Node* strip = widgets::AddRect(*bars, "ItemStrip", {0, ItemStripY}, ItemStripSize);
    // Reaches a little below the screen so the strip's dip never shows a gap.
    widgets::AddColor(*strip, "Backing", StripColor, {0, -10}, {ItemStripSize.x, ItemStripSize.y + 20});
    engine::ScrollView* itemScroll = nullptr;
    engine::Node* items = AddScrollRow(*strip, "Items", ItemViewSize, ItemSpacing, true, &itemScroll);

    engine::Button* preview = widgets::AddTextButton(*bars, "PreviewButton", art::ButtonPink,
                                                     PreviewButtonPosition, PreviewButtonSize, "Preview", 54);
    engine::Node* makeupPlace =
        widgets::AddRect(*bars, "MakeupButtonPlace", MakeupButtonPosition, MakeupButtonSize);

    panel->CategoryPanel = bars;
    panel->BackButton = settings.backButton;
    panel->PreviewButton = preview->GetNode();
    panel->CategoryButton = Numbered(BuildWardrobeCategoryButton);
    panel->CategoryButtonParent = buttons;
    panel->CategoryObject = bar;
    panel->CategoryDefaultPosition = CategoryBarY;
    panel->CategoryMovePosition = CategoryBarHiddenY;
    panel->CategoryItemButton = Numbered(BuildWardrobeItemButton);
    panel->CategoryItemButtonParent = items;
    panel->CategoryItemObject = strip;
    panel->CategoryItemDefaultPosition = {0, ItemStripY, 0};
    panel->CategoryItemMovePosition = {0, ItemStripHiddenY, 0};
    panel->CategoryItemScroll = itemScroll;

    if (parts) *parts = {area, manager, panel, categoryScroll, itemScroll, preview->GetNode(), makeupPlace};
    return area;
}

} // namespace game
