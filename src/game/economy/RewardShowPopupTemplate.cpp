#include "game/economy/RewardShowPopupTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/economy/RewardShowPopup.h"
#include "game/ui/PopupPaths.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game {

namespace {

using engine::Vec2;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
constexpr art::Sprite Glow{"ui/glow", {256, 256}};

// The panel a little above the screen's centre, the icon in its upper half, the amount
// below it.
constexpr widgets::PopupPanelLayout Panel{
    .position = {0, 80}, .size = {560, 560}, .panelPosition = {0, 0}, .panelSize = {520, 480}};
// The glow is a halo behind the whole panel.
constexpr Vec2 GlowPosition{0, 0};
constexpr Vec2 GlowSize{860, 860};
constexpr Vec2 IconPosition{0, 70};
constexpr Vec2 IconSize{220, 220};
constexpr Vec2 AmountPosition{0, -120};
constexpr Vec2 AmountSize{440, 120};
constexpr float AmountFontSize = 92;
// Seconds for one turn of the glow.
constexpr float GlowTurnTime = 6;
constexpr engine::Color GlowColor = engine::Color::Hex(0xFFE27AE6, true);

// The glow behind the icon turns for as long as the effect is shown.
void AddTurningGlow(engine::Node& effect) {
    engine::Image* glow = widgets::AddImage(effect, "Glow", Glow, GlowPosition, GlowSize);
    glow->color = GlowColor;
    glow->raycastTarget = false;
    auto* animator = glow->GetNode()->AddComponent<engine::Animator>();
    engine::AnimatorState turn;
    turn.name = "Turn";
    turn.loop = true;
    turn.curves.push_back({engine::AnimProperty::RotationZ, {{0, 0}, {GlowTurnTime, -360}}, ""});
    animator->AddState(std::move(turn));
    animator->defaultState = "Turn";
}

// Sparkles thrown out from behind the panel each time the effect is shown.
void AddSparkles(engine::Node& effect) {
    engine::Node* node = widgets::AddRect(effect, "Sparkles", {0, 0}, {0, 0});
    auto* sparkles = node->AddComponent<engine::ParticleSystem>();
    sparkles->sprite = art::Sparkle.name;
    sparkles->burstCount = 18;
    sparkles->lifetimeMin = 0.6f;
    sparkles->lifetimeMax = 1.2f;
    sparkles->startSpeedMin = 380;
    sparkles->startSpeedMax = 640;
    sparkles->shapeRadius = 60;
    sparkles->startSize = 64;
    sparkles->endSize = 16;
    sparkles->endColor = engine::Color::White().WithAlpha(0);
    sparkles->rotationSpeedMin = -180;
    sparkles->rotationSpeedMax = 180;
}

} // namespace

std::unique_ptr<engine::Node> BuildRewardShowPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("RewardShowPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<RewardShowPopup>();

    // Starts clear and shrunk: the open transition brings both in.
    engine::Image* bg = widgets::AddScreenColor(*root, "RewardClaimBG", art::colors::Dim.WithAlpha(0));
    engine::Node* inner = widgets::AddPopupPanel(*root, "RewardClaim", Panel).node;
    inner->SetLocalScale({0, 0, 0});
    // The effect behind the panel (first child, drawn first): the halo around it, the
    // sparkles flying out past it.
    engine::Node* effect = widgets::AddRect(*inner, "RewardClaimParticle", {0, 0}, Panel.size);
    effect->SetSiblingIndex(0);
    AddTurningGlow(*effect);
    AddSparkles(*effect);
    effect->SetActive(false);
    engine::Image* icon = widgets::AddImage(*inner, "RewardClaimIcon", art::Coin, IconPosition, IconSize);
    icon->preserveAspect = true;
    widgets::LabelStyle amountStyle;
    amountStyle.fontSize = AmountFontSize;
    engine::Text* amount =
        widgets::AddLabel(*inner, "RewardClaimText", "+0", AmountPosition, AmountSize, amountStyle);
    amount->bestFit = true;
    amount->minSize = 40;
    amount->maxSize = AmountFontSize;
    amount->wrap = false;

    popup->RewardClaimBG = bg;
    popup->RewardClaim = inner;
    popup->RewardClaimIcon = icon;
    popup->RewardClaimText = amount;
    popup->RewardClaimParticle = effect;
    return root;
}

void RegisterRewardShowPopup(engine::Engine& engine) {
    engine.GetResources().Register(popup_paths::RewardShowPopup, BuildRewardShowPopup);
}

} // namespace game
