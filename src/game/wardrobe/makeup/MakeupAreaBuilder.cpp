#include "game/wardrobe/makeup/MakeupAreaBuilder.h"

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
#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"
#include "game/wardrobe/makeup/MakeupButtonScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/makeup/MakeupPanelScript.h"

#include <memory>

namespace game {

namespace {
using engine::Vec2;
using namespace makeup_layout;
namespace colors = art::colors;

constexpr art::Sprite RoundButton{"ui/button_round", {150, 150}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite Ring{"ui/burst_ring", {256, 256}};
constexpr art::Sprite Check{"ui/check", {96, 96}};
constexpr art::Sprite Lock{"ui/lock", {96, 96}};
constexpr art::SlicedSprite CounterPill{"ui/counter_pill", {260, 80}, {40, 40, 40, 40}};
constexpr art::Sprite LipstickIcon{"makeup/category_lipstick", {120, 120}};

// The bars' backing colours: a soft blush under the tiles, a deeper rose under the tabs.
constexpr engine::Color StripColor = engine::Color::Hex(0xFFE4F0);
constexpr engine::Color BarColor = engine::Color::Hex(0xF5B8D4);
// White reads best around a pink button on the rose bar.
constexpr engine::Color SelectedGlow = engine::Color::White();
constexpr engine::Color PriceColor = engine::Color::Hex(0x3E2558);

// A decorative image that never takes the pointer (the button above it does).
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// A row of buttons that scrolls sideways inside `parent`: returns the row (the buttons'
// container). The row is centred so a short one sits in the middle of the bar.
engine::Node* AddScrollRow(engine::Node& parent, const std::string& rowName, Vec2 viewSize, float spacing,
                           engine::ScrollView** scroll) {
    engine::Node* view = widgets::AddRect(parent, "View", {0, 0}, viewSize);
    auto* scrollView = view->AddComponent<engine::ScrollView>();
    scrollView->horizontal = true;
    scrollView->vertical = false;
    engine::Node* row = widgets::AddRect(*view, rowName, {0, 0}, viewSize);
    auto* layout = row->AddComponent<engine::LayoutGroup>();
    layout->direction = engine::LayoutGroup::Direction::Horizontal;
    layout->spacing = spacing;
    layout->padding = {spacing / 2, 0, spacing / 2, 0};
    scrollView->content = row;
    if (scroll) *scroll = scrollView;
    return row;
}

// One makeup category tab: a round button with the category's icon, a white halo around
// it while its category is shown and a tick once something is chosen in it.
std::unique_ptr<engine::Node> BuildCategoryButton(int index) {
    auto root = engine::Node::Create("CategoryButton" + std::to_string(index));
    root->size = CategoryButtonSize;
    auto* script = root->AddComponent<CategoryButtonScript>();
    // The highlight: a soft glow and a bright ring just outside the button's rim (the
    // ring art peaks at 0.82 of its radius).
    engine::Node* selected = widgets::AddRect(*root, "Selected", {0, 0}, CategoryButtonSize);
    Decor(widgets::AddImage(*selected, "Glow", Glow, {0, 0}, CategoryButtonSize * 1.6f))->color =
        SelectedGlow;
    Decor(widgets::AddImage(*selected, "Ring", Ring, {0, 0}, CategoryButtonSize * 1.34f))->color =
        SelectedGlow;
    selected->SetActive(false);
    engine::Image* backdrop = widgets::AddImage(*root, "Backdrop", RoundButton, {0, 0}, CategoryButtonSize);
    engine::Image* icon =
        Decor(widgets::AddImage(*root, "Icon", LipstickIcon, {0, 4}, CategoryButtonSize * 0.68f));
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

// One makeup item tile: the item's swatch and, while it is locked, a lock badge and the
// price pill with the currency icon.
std::unique_ptr<engine::Node> BuildItemButton(int index) {
    auto root = engine::Node::Create("ItemButton" + std::to_string(index));
    root->size = ItemButtonSize;
    auto* script = root->AddComponent<CategoryItemButtonScript>();
    engine::Image* tile = widgets::AddSliced(*root, "Tile", art::Panel, {0, 0}, ItemButtonSize, 0.4f);
    engine::Image* icon = Decor(widgets::AddImage(*root, "Icon", LipstickIcon, {0, 14},
                                                  {ItemButtonSize.x - 50, ItemButtonSize.x - 50}));
    icon->preserveAspect = true;

    engine::Node* tag = widgets::AddRect(*root, "PriceTag", {0, -ItemButtonSize.y / 2 + 34}, {176, 58});
    Decor(widgets::AddSliced(*tag, "Pill", CounterPill, {0, 0}, {176, 58}, 0.7f));
    engine::Image* currency = Decor(widgets::AddImage(*tag, "Currency", art::Coin, {-56, 0}, {48, 48}));
    currency->preserveAspect = true;
    widgets::LabelStyle priceStyle;
    priceStyle.fontSize = 36;
    priceStyle.color = PriceColor;
    engine::Text* price = widgets::AddLabel(*tag, "Price", "0", {20, 0}, {104, 50}, priceStyle);
    // The lock sits on the tile's top-right corner; inside the tag so it goes with it.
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

engine::Node* BuildMakeupArea(engine::Node* canvasParent, const MakeupAreaSettings& settings,
                              MakeupAreaParts* parts) {
    engine::Node* area = widgets::AddRect(*canvasParent, "MakeupArea", {0, 0},
                                          {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    auto* manager = area->AddComponent<MakeupManagerScript>();
    auto* panel = area->AddComponent<MakeupPanelScript>();
    manager->MakeupDataContainer = settings.container;
    manager->CategoryNullIcon = settings.nullIcon;
    manager->TempCategoryDataStore.Title = settings.title;
    manager->TempCategoryDataStore.Description = settings.description;

    engine::Node* bars = widgets::AddRect(*area, "MakeupPanel", {0, 0}, area->size);

    engine::Node* strip = widgets::AddRect(*bars, "ItemStrip", {0, ItemStripY}, ItemStripSize);
    widgets::AddColor(*strip, "Backing", StripColor, {0, -10}, {ItemStripSize.x, ItemStripSize.y + 20});
    engine::ScrollView* itemScroll = nullptr;
    engine::Node* items = AddScrollRow(*strip, "Items", ItemViewSize, ItemSpacing, &itemScroll);

    engine::Node* bar = widgets::AddRect(*bars, "CategoryBar", {0, CategoryBarY}, CategoryBarSize);
    widgets::AddSliced(*bar, "Backing", art::TabBar, {0, 0}, CategoryBarSize, 0.8f)->color = BarColor;
    engine::ScrollView* categoryScroll = nullptr;
    engine::Node* buttons = AddScrollRow(*bar, "Buttons", CategoryViewSize, CategorySpacing, &categoryScroll);

    engine::Button* back = widgets::AddTextButton(*area, "BackButton", art::ButtonPurple, BackButtonPosition,
                                                  BackButtonSize, "Dress up", 50);
    auto* backScript = back->GetNode()->AddComponent<MakeUpBackButtonScript>();

    panel->MakeupPanel = bars;
    panel->BackButton = backScript;
    panel->CategoryButton = Numbered(BuildCategoryButton);
    panel->CategoryButtonParent = buttons;
    panel->CategoryItemButton = Numbered(BuildItemButton);
    panel->CategoryItemButtonParent = items;

    if (parts) *parts = {area, manager, panel, backScript, categoryScroll, itemScroll};
    return area;
}

MakeupButtonScript* BuildMakeupButton(engine::Node* parent, Vec2 position) {
    engine::Node* root = widgets::AddRect(*parent, "MakeupButton", position, MakeupButtonSize);
    engine::Image* backdrop = widgets::AddImage(*root, "Backdrop", RoundButton, {0, 10}, MakeupButtonSize);
    engine::Image* icon =
        Decor(widgets::AddImage(*root, "Icon", LipstickIcon, {0, 18}, MakeupButtonSize * 0.6f));
    icon->preserveAspect = true;
    widgets::LabelStyle style;
    style.fontSize = 34;
    style.color = colors::White;
    style.shadow = true;
    widgets::AddLabel(*root, "Label", "Makeup", {0, -MakeupButtonSize.y / 2 + 10}, {200, 48}, style);
    engine::Image* tick = Decor(widgets::AddImage(*root, "Tick", Check, {60, 66}, {56, 56}));
    tick->GetNode()->SetActive(false);
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(backdrop);
    auto* script = root->AddComponent<MakeupButtonScript>();
    script->TickObject = tick->GetNode();
    return script;
}

} // namespace game
