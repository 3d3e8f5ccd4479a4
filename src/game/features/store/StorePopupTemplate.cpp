/*
 * Builds the store popup's node tree: a titled panel with a close button and two offer cards side
 * by side. BuildStorePopup copies the amounts and icons from the feature content into the popup,
 * and AddOffer makes each card with its own FreeStoreButtonScript. The cards start with an empty
 * amount, which the popup fills in from its Start.
 */
#include "game/features/store/StorePopupTemplate.h"

#include "game/features/content/FeatureContent.h"
#include "game/features/store/FreeStoreButtonScript.h"
#include "game/features/store/StorePopup.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::features {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

constexpr widgets::PopupPanelLayout Panel{.position = {0, 0},
                                          .size = {1000, 1100},
                                          .panelPosition = {0, -40},
                                          .panelSize = {960, 960},
                                          .ribbonPosition = {0, 450},
                                          .ribbonSize = {760, 180},
                                          .titlePosition = {0, 460},
                                          .titleSize = {480, 90},
                                          .titleFontSize = 62};
constexpr Vec2 ClosePosition{420, 370};
constexpr Vec2 OfferSize{400, 700};
// Used with both signs, for centres at -215 and 215. With cards 400 wide, this leaves a gap of 30
// between them.
constexpr float OfferX = 215;
// Only y is read; each card's x is passed to AddOffer.
constexpr Vec2 OfferY{0, -60};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};

// Keeps a decorative image from catching presses and returns it, so the creating call can be
// wrapped.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// Builds one card and returns its script, still without amount or reward callback; those arrive
// through DataSet. Position, caption and glow colour are what set the two offers apart here.
FreeStoreButtonScript* AddOffer(StorePopup& popup, engine::Node& parent, const std::string& name, float x,
                                const std::string& caption, engine::Color glow) {
    engine::Image* card = widgets::AddSliced(parent, name, art::Panel, {x, OfferY.y}, OfferSize, 0.5f);
    card->color = engine::Color::Hex(0xFFF0F7);
    card->raycastTarget = false;
    engine::Node& node = *card->GetNode();
    auto* offer = node.AddComponent<FreeStoreButtonScript>();
    widgets::LabelStyle captionStyle;
    captionStyle.fontSize = 42;
    captionStyle.color = colors::InkSoft;
    widgets::AddLabel(node, "Caption", caption, {0, 280}, {340, 60}, captionStyle);
    Decor(widgets::AddImage(node, "Glow", Glow, {0, 70}, {300, 300}))->color = glow;
    // The coin is only the starting sprite, for the gem offer too; DataSet replaces it with the
    // offer's own icon.
    offer->Icon = Decor(widgets::AddImage(node, "Icon", art::Coin, {0, 70}, {190, 190}));
    offer->Icon->preserveAspect = true;
    widgets::LabelStyle amountStyle;
    amountStyle.fontSize = 72;
    offer->AmountText = widgets::AddLabel(node, "AmountText", "", {0, -110}, {340, 90}, amountStyle);

    // The button is a separate node inside the card, whose own image ignores presses, so only this
    // face reacts and not the whole card.
    engine::Image* face = widgets::AddSliced(node, "FreeButton", art::ButtonPurple, {0, -255}, {300, 150});
    engine::Node& buttonNode = *face->GetNode();
    auto* button = buttonNode.AddComponent<engine::Button>();
    Decor(widgets::AddImage(buttonNode, "AdIcon", AdIcon, {-75, 6}, {80, 80}));
    widgets::LabelStyle white;
    white.fontSize = 52;
    white.color = colors::White;
    widgets::AddLabel(buttonNode, "Label", "Free", {40, 6}, {150, 80}, white);
    // The listener is kept by the popup, while the offer it captures sits in the same tree under
    // the popup's root.
    popup.KeepListener(button->AddListener([offer] { offer->WatchAdFunction(); }));
    return offer;
}

} // namespace

std::unique_ptr<engine::Node> BuildStorePopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("StorePopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<StorePopup>();
    // The helper creates the panel and its title; everything else is added to the panel's node, so
    // that the canvas group set next fades it all together.
    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", Panel, "Store");
    engine::Node* inner = panel.node;
    popup->InnerCanvasGroup = inner->AddComponent<engine::CanvasGroup>();
    engine::Button* close = widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, ClosePosition, {144, 144});
    // The popup keeps the node and not the button, because it hides the whole control in the main
    // menu.
    popup->CloseButton = close->GetNode();

    const StoreContent& content = FeatureContent::Get().store;
    // Replaces the defaults declared in the popup. This has to happen before the popup's Start,
    // which hands these values to the offers.
    popup->FreeCash = content.freeCash;
    popup->FreeCashIcon = content.freeCashIcon;
    popup->FreeGems = content.freeGems;
    popup->FreeGemsIcon = content.freeGemsIcon;
    popup->FreeCashStoreButton =
        AddOffer(*popup, *inner, "FreeCash", -OfferX, "Free coins", engine::Color::Hex(0xFFE27A));
    popup->FreeGemsStoreButton =
        AddOffer(*popup, *inner, "FreeGems", OfferX, "Free gems", engine::Color::Hex(0xFFB3D6));
    popup->KeepListener(close->AddListener([popup] { popup->CloseButtonFunction(); }));
    return root;
}

} // namespace game::features
