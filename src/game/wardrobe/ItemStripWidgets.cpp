#include "game/wardrobe/ItemStripWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"

#include <memory>

namespace game::item_strip {

namespace {
using engine::Vec2;

constexpr art::Sprite RoundButton{"ui/button_round", {150, 150}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
// The ring art peaks at 0.82 of its radius.
constexpr art::Sprite Ring{"ui/burst_ring", {256, 256}};
constexpr art::Sprite Check{"ui/check", {96, 96}};
constexpr art::Sprite Lock{"ui/lock", {96, 96}};
constexpr art::SlicedSprite CounterPill{"ui/counter_pill", {260, 80}, {40, 40, 40, 40}};

// Both areas' bars have the same backings, so they read as one wardrobe: a soft blush
// under the tiles, a deeper rose under the tabs.
constexpr engine::Color StripColor = engine::Color::Hex(0xFFE4F0);
constexpr engine::Color BarColor = engine::Color::Hex(0xF5B8D4);
constexpr engine::Color PriceColor = engine::Color::Hex(0x3E2558);

// A decorative image that never takes the pointer (the button above it does).
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// A row of buttons that scrolls sideways inside `bar`.
ScrollingRow AddScrollRow(engine::Node& bar, const std::string& rowName, const RowLayout& layout,
                          bool leftAligned) {
    const Vec2 viewSize = layout.viewSize;
    engine::Node* view = widgets::AddRect(bar, "View", {0, 0}, viewSize);
    auto* scrollView = view->AddComponent<engine::ScrollView>();
    scrollView->horizontal = true;
    scrollView->vertical = false;
    engine::Node* row = widgets::AddRect(*view, rowName, {leftAligned ? -viewSize.x / 2 : 0, 0}, viewSize);
    if (leftAligned) row->pivot = {0, 0.5f};
    auto* group = row->AddComponent<engine::LayoutGroup>();
    group->direction = engine::LayoutGroup::Direction::Horizontal;
    group->spacing = layout.spacing;
    group->padding = {layout.spacing / 2, 0, layout.spacing / 2, 0};
    scrollView->content = row;
    return {&bar, row, scrollView};
}

std::unique_ptr<engine::Node> BuildCategoryTab(const CategoryTabStyle& style, int index) {
    const Vec2 size = style.size;
    auto root = engine::Node::Create("CategoryButton" + std::to_string(index));
    root->size = size;
    auto* script = root->AddComponent<CategoryButtonScript>();
    // The highlight goes first, behind the button; the bar's view clips the glow to its
    // height.
    engine::Node* selected = widgets::AddRect(*root, "Selected", {0, 0}, size);
    Decor(widgets::AddImage(*selected, "Glow", Glow, {0, 0}, size * style.glowScale))->color =
        style.glowColor;
    Decor(widgets::AddImage(*selected, "Ring", Ring, {0, 0}, size * style.ringScale))->color =
        engine::Color::White();
    selected->SetActive(false);
    engine::Image* backdrop = widgets::AddImage(*root, "Backdrop", RoundButton, {0, 0}, size);
    engine::Image* icon =
        Decor(widgets::AddImage(*root, "Icon", style.placeholderIcon, {0, 4}, size * 0.68f));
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

std::unique_ptr<engine::Node> BuildItemTile(const ItemTileStyle& style, int index) {
    const Vec2 size = style.size;
    auto root = engine::Node::Create("ItemButton" + std::to_string(index));
    root->size = size;
    auto* script = root->AddComponent<CategoryItemButtonScript>();
    engine::Image* tile = widgets::AddSliced(*root, "Tile", art::Panel, {0, 0}, size, 0.4f);
    const float iconSide = size.x - 50;
    engine::Image* icon = Decor(
        widgets::AddImage(*root, "Icon", style.placeholderIcon, {0, style.iconY}, {iconSide, iconSide}));
    icon->preserveAspect = true;

    // The price tag along the tile's lower edge, with the lock on the top-right corner:
    // both belong to the tag, so they show exactly while the item is locked.
    engine::Node* tag = widgets::AddRect(*root, "PriceTag", {0, -size.y / 2 + 34}, {176, 58});
    Decor(widgets::AddSliced(*tag, "Pill", CounterPill, {0, 0}, {176, 58}, 0.7f));
    engine::Image* currency = Decor(widgets::AddImage(*tag, "Currency", art::Coin, {-56, 0}, {48, 48}));
    currency->preserveAspect = true;
    widgets::LabelStyle priceStyle;
    priceStyle.fontSize = 36;
    priceStyle.color = PriceColor;
    engine::Text* price = widgets::AddLabel(*tag, "Price", "0", {20, 0}, {104, 50}, priceStyle);
    Decor(widgets::AddImage(*tag, "Lock", Lock, {size.x / 2 - 34, size.y - 100}, {60, 60}));

    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(tile);
    script->CategoryItemButton = button;
    script->CategoryItemImage = icon;
    script->CategoryBuyPriceText = price;
    script->CategoryBuyObject = tag;
    script->CurrencyImage = currency;
    return root;
}

template <class Style, class Build> engine::TemplateBuilder Numbered(const Style& style, Build build) {
    auto count = std::make_shared<int>(0);
    return [count, style, build](engine::Engine&) { return build(style, (*count)++); };
}
} // namespace

ScrollingRow AddCategoryBar(engine::Node& parent, const RowLayout& layout) {
    engine::Node* bar = widgets::AddRect(parent, "CategoryBar", {0, layout.y}, layout.size);
    widgets::AddSliced(*bar, "Backing", art::TabBar, {0, 0}, layout.size, 0.8f)->color = BarColor;
    return AddScrollRow(*bar, "Buttons", layout, false);
}

ScrollingRow AddItemStrip(engine::Node& parent, const RowLayout& layout, bool leftAligned) {
    engine::Node* strip = widgets::AddRect(parent, "ItemStrip", {0, layout.y}, layout.size);
    // Reaches a little below the screen so the strip's dip never shows a gap.
    widgets::AddColor(*strip, "Backing", StripColor, {0, -10}, {layout.size.x, layout.size.y + 20});
    return AddScrollRow(*strip, "Items", layout, leftAligned);
}

engine::TemplateBuilder CategoryTabTemplate(const CategoryTabStyle& style) {
    return Numbered(style, BuildCategoryTab);
}

engine::TemplateBuilder ItemTileTemplate(const ItemTileStyle& style) {
    return Numbered(style, BuildItemTile);
}

} // namespace game::item_strip
