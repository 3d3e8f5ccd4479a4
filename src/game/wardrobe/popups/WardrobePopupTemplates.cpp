/*
 * Builds the node trees of two purchase popups in code and registers the builders with the
 * engine's resources. Each builder makes a full-screen root with the popup component, adds the
 * panel and its widgets, then stores pointers to the changeable widgets in the component and
 * connects the buttons to its methods. The texts and pictures set here are placeholders, which the
 * popup's data call replaces after the tree is built. The constants are tuned to one another, so
 * moving one widget means checking its neighbours.
 */
#include "game/wardrobe/popups/WardrobePopupTemplates.h"

#include "engine/ui/Button.h"
#include "game/ui/PopupPaths.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/popups/BuyPopup.h"
#include "game/wardrobe/popups/MakeupBuyPopup.h"

namespace game {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr engine::Color GlowColor = engine::Color::Hex(0xFF8CC0);
constexpr float CloseSide = 144; // the smallest comfortable tap target

// --- the clothing popup's row (x from the panel's centre) ---
constexpr Vec2 RowPanelSize{1080, 210};
// The row fills the panel's x range of -540 to 540 without overlaps: the close button spans -527
// to -383, the caption -345 to -85, the buy button -65 to 225 and the advertisement button 245 to
// 515.
constexpr Vec2 RowClosePosition{-455, 0};
constexpr Vec2 RowCaptionPosition{-215, 48};
constexpr Vec2 RowCaptionSize{260, 50};
constexpr Vec2 RowCurrencyPosition{-290, -22};
constexpr Vec2 RowPricePosition{-165, -22};
constexpr Vec2 RowPriceSize{180, 76};
constexpr Vec2 RowBuyPosition{80, 0};
constexpr Vec2 RowBuySize{290, 150};
constexpr Vec2 RowAdPosition{380, 0};
constexpr Vec2 RowAdSize{270, 150};

// --- the makeup popup ---
constexpr widgets::PopupPanelLayout MakeupPanel{.position = {0, 40},
                                                .size = {840, 900},
                                                .panelPosition = {0, -40},
                                                .panelSize = {780, 760},
                                                .ribbonPosition = {0, 330},
                                                .ribbonSize = {840, 180},
                                                .titlePosition = {0, 340},
                                                .titleSize = {520, 90},
                                                .titleFontSize = 58};
// The close button's right edge lines up with the panel's: 318 + 144 / 2 = 390, which is half of
// the panel's width of 780.
constexpr Vec2 ClosePosition{318, 175};
constexpr Vec2 ItemPosition{0, 110};
constexpr float ItemSide = 220;
constexpr float GlowSide = 320;
// Only y is used from the two row constants; each widget in a row brings its own x.
constexpr Vec2 PriceRowY{0, -80};
constexpr Vec2 ButtonRowY{0, -260};
constexpr Vec2 ButtonSize{320, 150};
// Buttons 320 wide centred at -180 and 180 span -340 to -20 and 20 to 340, which leaves a gap of
// 40 between them.
constexpr float ButtonOffsetX = 180;

// Takes an image out of hit testing, so that a tap on an icon reaches the button under it. Returns
// the same image to allow wrapping a creation call.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// A 9-slice button holding an icon and a white label side by side. The label has no drop
// shadow: a shadow is a second label that would keep the first text when this one changes.
struct IconLabelButton {
    // Plain pointers into the node tree, which owns all three; they are valid only as long as that
    // tree lives.
    engine::Button* button;
    engine::Image* icon;
    engine::Text* label;
};
// Creates the background image first, hangs the icon and the label on its node, and makes that
// node a button at the end. The label gets the width the icon leaves over, so a larger icon or a
// narrower button shortens the room for text.
IconLabelButton AddIconLabelButton(engine::Node& parent, const std::string& name,
                                   const art::SlicedSprite& sprite, Vec2 position, Vec2 size,
                                   const art::Sprite& iconSprite, float iconSide, std::string text) {
    // The last argument is the wanted height over the art's height, so the slices scale with the
    // button's height and not its width.
    engine::Image* image = widgets::AddSliced(parent, name, sprite, position, size, size.y / sprite.size.y);
    engine::Node& node = *image->GetNode();
    // The art's lower lip is its 3D edge: the face sits a little above centre.
    constexpr float lift = 6;
    // Measured from the button's centre, with 30 units of margin at the left. For the 290 wide buy
    // button with a 64 icon: -145 + 30 + 32 = -83.
    const float iconX = -size.x / 2 + 30 + iconSide / 2;
    engine::Image* icon =
        Decor(widgets::AddImage(node, "Icon", iconSprite, {iconX, lift}, {iconSide, iconSide}));
    icon->preserveAspect = true;
    widgets::LabelStyle style;
    style.fontSize = 52;
    style.color = colors::White;
    // The label starts 6 units after the icon and ends 20 before the right edge. In the same
    // example it starts at -83 + 32 + 6 = -45, is 145 - 20 + 45 = 170 wide, and is centred at -45
    // + 85 = 40.
    const float labelLeft = iconX + iconSide / 2 + 6;
    const float labelWidth = size.x / 2 - 20 - labelLeft;
    engine::Text* label = widgets::AddLabel(
        node, "Label", std::move(text), {labelLeft + labelWidth / 2, lift}, {labelWidth, size.y - 40}, style);
    return {node.AddComponent<engine::Button>(), icon, label};
}

} // namespace

std::unique_ptr<engine::Node> BuildBuyPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("BuyPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<BuyPopup>();

    // Built at the hidden position, so the panel is off screen until the popup slides it in.
    engine::Node* panel =
        widgets::AddRect(*root, "MovePanel", buy_popup_layout::HiddenPosition.xy(), RowPanelSize);
    // It takes the category bar's place, which keeps to the bottom edge.
    widgets::AnchorBottom(*panel);
    widgets::AddSliced(*panel, "Panel", art::Panel, {0, 0}, RowPanelSize, 0.5f);
    engine::Button* close = widgets::AddIconButton(*panel, "CloseButton", art::CloseButton, RowClosePosition,
                                                   {CloseSide, CloseSide});

    widgets::LabelStyle captionStyle;
    captionStyle.fontSize = 36;
    captionStyle.color = colors::InkSoft;
    widgets::AddLabel(*panel, "Caption", "Unlock for", RowCaptionPosition, RowCaptionSize, captionStyle);
    engine::Image* currency =
        Decor(widgets::AddImage(*panel, "CurrencyIcon", art::Coin, RowCurrencyPosition, {70, 70}));
    currency->preserveAspect = true;
    widgets::LabelStyle priceStyle;
    priceStyle.fontSize = 60;
    priceStyle.alignment = engine::TextAlign::MiddleLeft;
    // Left aligned in a box that starts at -165 - 90 = -255, exactly where the coin ends (-290 +
    // 35), so the number stays beside the coin whatever its length.
    engine::Text* price = widgets::AddLabel(*panel, "Price", "0", RowPricePosition, RowPriceSize, priceStyle);

    IconLabelButton buy = AddIconLabelButton(*panel, "BuyButton", art::ButtonTeal, RowBuyPosition, RowBuySize,
                                             art::Coin, 64, "0");
    IconLabelButton ad = AddIconLabelButton(*panel, "WatchAdButton", art::ButtonPurple, RowAdPosition,
                                            RowAdSize, AdIcon, 80, "Free");

    // The price and the currency icon each appear twice, in the row and on the buy button, and
    // both copies are wired so that they change together. The advertisement button's icon and
    // label are not wired and keep what was set above.
    popup->MovePanel = panel;
    popup->DefaultPosition = buy_popup_layout::HiddenPosition;
    popup->MovePosition = buy_popup_layout::ShownPosition;
    popup->BuyPriceText = price;
    popup->ButtonBuyPriceText = buy.label;
    popup->CurrencyIcon = currency;
    popup->ButtonCurrencyIcon = buy.icon;
    // The lambdas capture the popup as a raw pointer, so they must not run once it is gone; what
    // AddListener returns is handed to the popup to keep.
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    popup->KeepListener(buy.button->AddListener([popup] { popup->BuyFunction(); }));
    popup->KeepListener(ad.button->AddListener([popup] { popup->WatchADForSpecificTime(); }));
    return root;
}

std::unique_ptr<engine::Node> BuildMakeupBuyPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("MakeupBuyPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<MakeupBuyPopup>();

    // The widgets below hang on this node, so scaling InnerPanel grows and shrinks them all
    // together.
    engine::Node* inner = widgets::AddPopupPanel(*root, "InnerPanel", MakeupPanel, "Unlock makeup").node;
    engine::Button* close = widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, ClosePosition,
                                                   {CloseSide, CloseSide});

    Decor(widgets::AddImage(*inner, "Glow", Glow, ItemPosition, {GlowSide, GlowSide}))->color = GlowColor;
    // The glow picture is only a placeholder until PanelDataSet sets the item's icon. The item is
    // 220 wide on a glow of 320, which leaves a rim of 50 on each side.
    engine::Image* item =
        Decor(widgets::AddImage(*inner, "MakeupImage", Glow, ItemPosition, {ItemSide, ItemSide}));
    item->preserveAspect = true;

    engine::Image* currency =
        Decor(widgets::AddImage(*inner, "CurrencyImage", art::Coin, {-70, PriceRowY.y}, {84, 84}));
    currency->preserveAspect = true;
    widgets::LabelStyle priceStyle;
    priceStyle.fontSize = 64;
    priceStyle.alignment = engine::TextAlign::MiddleLeft;
    // The box starts at 60 - 90 = -30, next to the coin's right edge at -70 + 42 = -28.
    engine::Text* price = widgets::AddLabel(*inner, "Price", "0", {60, PriceRowY.y}, {180, 90}, priceStyle);

    IconLabelButton buy = AddIconLabelButton(*inner, "BuyButton", art::ButtonTeal,
                                             {-ButtonOffsetX, ButtonRowY.y}, ButtonSize, art::Coin, 64, "0");
    IconLabelButton ad = AddIconLabelButton(*inner, "WatchAdButton", art::ButtonPurple,
                                            {ButtonOffsetX, ButtonRowY.y}, ButtonSize, AdIcon, 80, "Free");

    popup->InnerPanel = inner;
    popup->MakeupImage = item;
    popup->BuyPriceText = price;
    popup->BuyButtonPriceText = buy.label;
    popup->CurrencyImage = currency;
    popup->ButtonCurrencyImage = buy.icon;
    // Closing without buying takes the try-on off again.
    popup->KeepListener(close->AddListener([popup] { popup->PanelClose(); }));
    popup->KeepListener(buy.button->AddListener([popup] { popup->BuyFunction(); }));
    popup->KeepListener(ad.button->AddListener([popup] { popup->WatchAdFunction(); }));
    return root;
}

// Hands over the builder functions, not finished trees, so both builders must keep the same
// signature although neither uses its engine parameter.
void RegisterWardrobePopups(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    resources.Register(popup_paths::BuyPopup, BuildBuyPopup);
    resources.Register(popup_paths::MakeupBuyPopup, BuildMakeupBuyPopup);
}

} // namespace game
