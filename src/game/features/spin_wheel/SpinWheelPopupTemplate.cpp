/*
 * Builds the spin-wheel popup's node tree in code and wires it up. BuildSpinWheelPopup puts the
 * popup component on the root and nearly everything visible under one inner panel, then hands the
 * same buttons, labels and nodes to both the popup and the wheel controller. The controller's
 * timings come from the feature content, while each button's click goes to the popup. The caller
 * receives the root and owns it; the raw pointers stored between components are valid only while
 * that tree lives.
 */
#include "game/features/spin_wheel/SpinWheelPopupTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "game/features/content/FeatureContent.h"
#include "game/features/spin_wheel/SpinWheelControllerScript.h"
#include "game/features/spin_wheel/SpinWheelItemScript.h"
#include "game/features/spin_wheel/SpinWheelPointerScript.h"
#include "game/features/spin_wheel/SpinWheelPopup.h"
#include "game/features/spin_wheel/SpinWheelWarningScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game::features {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};

constexpr art::Sprite Wheel{"ui/wheel", {900, 900}};
constexpr art::Sprite Pointer{"ui/wheel_pointer", {120, 170}};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};
constexpr art::Sprite AdIcon{"ui/ad_icon", {112, 112}};
constexpr Vec2 RibbonPosition{0, 650};
constexpr Vec2 RibbonSize{700, 180};
constexpr Vec2 ClosePosition{440, 560};
constexpr float CloseSide = 144;
constexpr Vec2 WheelPosition{0, 40};
constexpr float WheelSide = 800;
// Where a sector's icon and title sit from the wheel's centre.
constexpr float SectorIconRadius = 280;
constexpr float SectorTitleRadius = 175;
// Around its radius the icon covers 280 ± 55, so 225 to 335, and the title 175 ± 30, so 145 to
// 205. The two stay clear of each other and inside the wheel's radius of 400; recheck this when
// changing a size or radius.
constexpr Vec2 SectorIconSize{110, 110};
constexpr Vec2 SectorTitleSize{150, 60};
// Derived from the wheel so that the pointer follows it: 40 + 800 / 2 - 10 = 430, which is 10
// below the wheel's top edge at 440.
constexpr Vec2 PointerPosition{0, WheelPosition.y + WheelSide / 2 - 10};
constexpr Vec2 SpinButtonPosition{-200, -500};
constexpr Vec2 AdButtonPosition{200, -500};
// At x = -200 and 200, a width of 360 leaves a gap of 40 between the two buttons.
constexpr Vec2 ActionButtonSize{360, 160};
constexpr Vec2 MaxAdTextPosition{200, -625};
constexpr Vec2 WarningPosition{0, -250};
constexpr Vec2 WarningSize{760, 190};
constexpr engine::Color HighlightColor = engine::Color::Hex(0xFFF3A6);

// Takes an image out of hit testing, so that it cannot catch a press meant for a button. It
// returns the same image, which lets callers wrap the creating call and go on setting fields.
engine::Image* Decor(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// Builds one sector as a rotated, zero-size node at the wheel's centre and places its parts
// straight up from there. The node's rotation carries them to their place, so no sine or cosine is
// needed. count must not be 0, as it divides the full circle.
SpinWheelItemScript* AddSector(engine::Node& wheel, size_t i, size_t count) {
    // Sector i sits i sectors clockwise from the top; its contents read from the rim inwards.
    const float step = 360.f / float(count);
    const float screenAngle = float(i) * step; // clockwise from the top
    engine::Node* sector = widgets::AddRect(wheel, "Sector" + std::to_string(i), {0, 0}, {0, 0});
    // Negative because a positive z angle turns counter-clockwise. With 8 sectors, sector 1 gets
    // -45 degrees, and its icon at radius 280 lands near (198, 198), up and to the right.
    sector->SetLocalEulerAngles({0, 0, -screenAngle});
    auto* item = sector->AddComponent<SpinWheelItemScript>();
    engine::Image* glow = Decor(widgets::AddImage(*sector, "Highlight", Glow, {0, SectorIconRadius - 20}, {300, 300}));
    glow->color = HighlightColor;
    item->HighlightObject = glow->GetNode();
    // Sectors start without their highlight; the item keeps the node so that it can be switched on
    // later.
    item->HighlightObject->SetActive(false);
    item->RewardImage = Decor(widgets::AddImage(*sector, "Icon", art::Coin, {0, SectorIconRadius}, SectorIconSize));
    item->RewardImage->preserveAspect = true;
    widgets::LabelStyle style;
    style.fontSize = 46;
    style.color = colors::White;
    style.shadow = true;
    item->RewardText = widgets::AddLabel(*sector, "Title", "", {0, SectorTitleRadius}, SectorTitleSize, style);
    return item;
}

// A 9-slice button with an icon on the left and a white label beside it.
engine::Button* AddActionButton(engine::Node& parent, const std::string& name, const art::SlicedSprite& sprite,
                                Vec2 position, const art::Sprite& icon, std::string text, engine::Text** label) {
    // The icon spans x from -147 to -63 and the label from -50 to 140, so both fit the 360-wide
    // face without touching.
    engine::Image* face = widgets::AddSliced(parent, name, sprite, position, ActionButtonSize);
    engine::Node& node = *face->GetNode();
    Decor(widgets::AddImage(node, "Icon", icon, {-105, 8}, {84, 84}))->preserveAspect = true;
    widgets::LabelStyle style;
    style.fontSize = 56;
    style.color = colors::White;
    engine::Text* t = widgets::AddLabel(node, "Label", std::move(text), {45, 8}, {190, 90}, style);
    // label may be null for a caller that has no need to change the text later, as with the
    // advertisement button.
    if (label) *label = t;
    return node.AddComponent<engine::Button>();
}

} // namespace

std::unique_ptr<engine::Node> BuildSpinWheelPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("SpinWheelPopup");
    root->size = FullScreen;
    auto* popup = root->AddComponent<SpinWheelPopup>();
    engine::Node* inner = widgets::AddRect(*root, "InnerPanel", {0, 0}, FullScreen);
    // The group sits on the inner panel, the parent of the controls built below, so its alpha can
    // fade them together.
    popup->canvasGroup = inner->AddComponent<engine::CanvasGroup>();

    widgets::AddSliced(*inner, "Ribbon", art::PanelHeader, RibbonPosition, RibbonSize);
    widgets::LabelStyle titleStyle;
    titleStyle.fontSize = 62;
    titleStyle.color = colors::White;
    titleStyle.shadow = true;
    widgets::AddLabel(*inner, "Title", "Spin Wheel", RibbonPosition + Vec2{0, 10}, {480, 90}, titleStyle);
    engine::Button* close =
        widgets::AddIconButton(*inner, "CloseButton", art::CloseButton, ClosePosition, {CloseSide, CloseSide});

    Decor(widgets::AddImage(*inner, "WheelGlow", Glow, WheelPosition, {WheelSide + 160, WheelSide + 160}))->color =
        engine::Color::Hex(0xFFD1EC);
    engine::Image* wheelImage = Decor(widgets::AddImage(*inner, "Wheel", Wheel, WheelPosition, {WheelSide, WheelSide}));
    engine::Node& wheel = *wheelImage->GetNode();
    // The controller lives on the inner panel and not on the wheel; it turns the wheel's node
    // through the SpinWheel pointer.
    auto* controller = inner->AddComponent<SpinWheelControllerScript>();
    controller->SpinWheel = &wheel;
    // Items are pushed in sector order, so index i in spinWheelItem is the sector i steps
    // clockwise from the top. Keep that order, since the index is the only link between an item
    // and its angle.
    for (size_t i = 0; i < WheelSectors; ++i)
        controller->spinWheelItem.push_back(AddSector(wheel, i, WheelSectors));

    engine::Image* pointerImage = Decor(widgets::AddImage(*inner, "Pointer", Pointer, PointerPosition));
    auto* pointer = pointerImage->GetNode()->AddComponent<SpinWheelPointerScript>();
    // Two pegs per sector: with 8 sectors, one every 22.5 degrees.
    pointer->pegAngle = 360.f / float(2 * WheelSectors); // the rim's pegs
    controller->pointerAnimator = pointer;

    // The settings are copied while building, so a later change in the content reaches only popups
    // built after it.
    const SpinWheelContent& content = FeatureContent::Get().spinWheel;
    controller->inRotTime = content.inRotTime;
    controller->inRotAngle = content.inRotAngle;
    controller->mainRotTime = content.mainRotTime;
    controller->mainRotEase = engine::EaseFromIndex(content.mainRotEase);
    controller->outRotTime = content.outRotTime;
    controller->outRotAngle = content.outRotAngle;
    controller->spinSpeedMultiplier = content.spinSpeedMultiplier;
    // Only 1 selects clockwise; 0 and every other number fall back to counter-clockwise.
    controller->spinDir = content.spinDir == 1 ? SpinDir::ClockWise : SpinDir::Counter;

    // Filled in by AddActionButton with the label of the spin button, whose starting text is "10";
    // the popup keeps it as BuyAmountText.
    engine::Text* price = nullptr;
    engine::Button* spin =
        AddActionButton(*inner, "SpinButton", art::ButtonTeal, SpinButtonPosition, art::Gem, "10", &price);
    engine::Button* ad =
        AddActionButton(*inner, "WatchAdButton", art::ButtonPurple, AdButtonPosition, AdIcon, "Free", nullptr);
    widgets::LabelStyle maxStyle;
    maxStyle.fontSize = 34;
    maxStyle.color = colors::White;
    maxStyle.shadow = true;
    // The text is a child of the advertisement button, so the panel position is turned into one
    // relative to the button: (200, -625) - (200, -500) = (0, -125). As a child it also disappears
    // whenever the button's node is deactivated.
    popup->MaxAdText = widgets::AddLabel(*ad->GetNode(), "MaxAdText", "", MaxAdTextPosition - AdButtonPosition,
                                         {360, 50}, maxStyle);
    controller->spinButton = spin;
    controller->WatchAdSpinButton = ad;
    controller->closeButton = close;
    popup->BuyAmountText = price;
    popup->WatchAdButton = ad->GetNode();
    popup->SpinWheel = controller;

    // The notice for a spin the player cannot pay.
    engine::Image* card = widgets::AddSliced(*inner, "Warning", art::Panel, WarningPosition, WarningSize, 0.5f);
    card->raycastTarget = false;
    // The script goes on the inner panel rather than on the card, because the card starts inactive
    // and a component on it would not be enabled to hear the warning event.
    auto* warning = inner->AddComponent<SpinWheelWarningScript>();
    warning->Card = card->GetNode();
    widgets::LabelStyle warnTitle;
    warnTitle.fontSize = 44;
    warning->TitleText = widgets::AddLabel(*card->GetNode(), "Title", "", {0, 36}, {700, 60}, warnTitle);
    widgets::LabelStyle warnBody;
    warnBody.fontSize = 32;
    warnBody.bold = false;
    warnBody.color = colors::InkSoft;
    warning->DescriptionText = widgets::AddLabel(*card->GetNode(), "Description", "", {0, -30}, {700, 50}, warnBody);
    card->GetNode()->SetActive(false);

    // The popup keeps its own listeners, so the raw popup pointer they capture belongs to the
    // object that holds them.
    popup->KeepListener(close->AddListener([popup] { popup->PanelClose(); }));
    popup->KeepListener(spin->AddListener([popup] { popup->SpinWheelStart(); }));
    popup->KeepListener(ad->AddListener([popup] { popup->WatchAdFunction(); }));
    return root;
}

} // namespace game::features
