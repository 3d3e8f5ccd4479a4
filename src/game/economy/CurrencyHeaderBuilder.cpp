#include "game/economy/CurrencyHeaderBuilder.h"

#include "engine/particles/ParticleSystem.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/economy/RewardAddAnimationScript.h"
#include "game/economy/RewardAddIconMoveScript.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/economy/RewardBlastParticleScript.h"
#include "game/economy/RewardControllerManager.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

#include <string>

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr art::SlicedSprite HeaderBar{"ui/header_bar", {1080, 190}, {64, 64, 64, 24}};
constexpr art::SlicedSprite CounterPill{"ui/counter_pill", {260, 80}, {40, 40, 40, 40}};
constexpr art::Sprite PlusButton{"ui/plus_button", {76, 76}};

// The art's body is a little above its centre (its lower edge carries the shadow).
constexpr float RowY = 4;
// Each counter: its centre a quarter of the screen from the middle; inside it, the pill
// with the icon over its left end and the plus button over its right end.
constexpr float CounterCentreX = 270;
constexpr Vec2 PillPosition{10, RowY};
constexpr Vec2 PillSize{300, 84};
constexpr Vec2 IconPosition{-150, RowY + 2};
constexpr Vec2 IconSize{112, 112};
constexpr Vec2 PlusPosition{160, RowY};
constexpr Vec2 PlusSize{80, 80};
// The plus button takes taps on a square larger than its art: a comfortable target for a
// thumb (48 dp on the reference phone).
constexpr Vec2 PlusHitSize{144, 144};
// The number between the icon and the plus button; best fit so that the longest balance
// ("-2147483648") still fits.
constexpr Vec2 CountPosition{10, RowY + 2};
constexpr Vec2 CountSize{180, 64};
constexpr float CountMinSize = 20, CountMaxSize = 46;
// Where the header slides to: wholly above the screen.
constexpr float MoveUpDistance = CurrencyHeaderHeight + 60;

// The flying icon's size before the wallet's icon scale.
constexpr Vec2 FlyingIconSize{96, 96};

struct CounterParts {
    engine::Text* count = nullptr;
    engine::Node* icon = nullptr;
    engine::Button* plus = nullptr;
};

CounterParts AddCounter(engine::Node& header, const std::string& prefix, const art::Sprite& icon, float x) {
    engine::Node* group =
        widgets::AddRect(header, prefix + "Counter", {x, 0}, {PillSize.x + 140, CurrencyHeaderHeight});
    widgets::AddSliced(*group, "Pill", CounterPill, PillPosition, PillSize)->raycastTarget = false;
    // No drop shadow: a shadow copy would keep showing the first balance.
    widgets::LabelStyle style;
    style.color = art::colors::White;
    engine::Text* count = widgets::AddLabel(*group, prefix + "Text", "0", CountPosition, CountSize, style);
    count->bestFit = true;
    count->minSize = CountMinSize;
    count->maxSize = CountMaxSize;
    count->wrap = false;
    engine::Image* iconImage = widgets::AddImage(*group, prefix + "Icon", icon, IconPosition, IconSize);
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    engine::Image* hit =
        widgets::AddColor(*group, prefix + "PlusButton", engine::Color::Clear(), PlusPosition, PlusHitSize);
    engine::Image* art = widgets::AddImage(*hit->GetNode(), "Plus", PlusButton, {0, 0}, PlusSize);
    art->raycastTarget = false;
    auto* plus = hit->GetNode()->AddComponent<engine::Button>();
    // Tint the art, not the clear hit area, when pressed.
    plus->SetTargetGraphic(art);
    return {count, iconImage->GetNode(), plus};
}

} // namespace

engine::Node* BuildCurrencyHeader(engine::Node* canvasParent, int canvasLayerId) {
    if (!canvasParent) return nullptr;
    const Vec3 top{0, (engine::Engine::LayoutHeight - CurrencyHeaderHeight) / 2, 0};
    const Vec3 local = canvasParent->WorldMatrix().Inverse().TransformPoint(top);

    engine::Node* header = widgets::AddRect(*canvasParent, "CurrencyHeader", local.xy(),
                                            {engine::Engine::LayoutWidth, CurrencyHeaderHeight});
    widgets::AddSliced(*header, "Bar", HeaderBar, {0, 0},
                       {engine::Engine::LayoutWidth, CurrencyHeaderHeight});
    // Its parent keeps to the top edge; the bar spans a wider screen.
    widgets::StretchAcross(*header);
    widgets::StretchAcross(*header->Find("Bar"));
    const CounterParts coin = AddCounter(*header, "Coin", art::Coin, -CounterCentreX);
    const CounterParts gems = AddCounter(*header, "Gems", art::Gem, CounterCentreX);

    auto* panel = header->AddComponent<CurrencyPanelScript>();
    panel->CanvasLayerID = canvasLayerId;
    panel->CoinText = coin.count;
    panel->GemsText = gems.count;
    panel->CoinTransform = coin.icon;
    panel->GemsTransform = gems.icon;
    panel->HeaderObject = header;
    panel->MoveUpPosition = local + Vec3{0, MoveUpDistance, 0};
    // Both plus buttons are the store button.
    panel->KeepListener(coin.plus->AddListener([panel] { panel->StorePanelOpen(); }));
    panel->KeepListener(gems.plus->AddListener([panel] { panel->StorePanelOpen(); }));
    return header;
}

engine::Node* BuildRewardFlyIn(engine::Node* canvasParent) {
    if (!canvasParent) return nullptr;
    const Vec3 centre = canvasParent->WorldMatrix().Inverse().TransformPoint({0, 0, 0});
    engine::Node* root = widgets::AddRect(*canvasParent, "RewardFlyIn", centre.xy(),
                                          {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    widgets::StretchFull(*root);
    engine::Node* icons = widgets::AddRect(*root, "Icons", {0, 0}, {0, 0});
    engine::Node* bursts = widgets::AddRect(*root, "Bursts", {0, 0}, {0, 0});

    auto* flyIn = root->AddComponent<RewardAddAnimationScript>();
    flyIn->currencyIconMoveScript = BuildFlyingIcon;
    flyIn->RewardAddObjectParent = icons;

    auto* blasts = root->AddComponent<RewardBlastParticleControllerScript>();
    blasts->RewardBlastParticle = BuildRewardBurst;
    blasts->RewardBlastParticleSpawnParent = bursts;
    return root;
}

engine::Node* BuildRewardPresentation(engine::Node* sceneRoot) {
    if (!sceneRoot) return nullptr;
    engine::Node* node = sceneRoot->CreateChild("RewardController");
    node->AddComponent<RewardControllerManager>();
    return node;
}

std::unique_ptr<engine::Node> BuildFlyingIcon(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("FlyingIcon");
    root->size = FlyingIconSize;
    auto* image = root->AddComponent<engine::Image>();
    image->sprite = art::Coin.name;
    image->spriteSize = art::Coin.size;
    image->preserveAspect = true;
    // Flying icons never catch the pointer.
    image->raycastTarget = false;
    root->AddComponent<RewardAddIconMoveScript>()->IconShow = image;
    return root;
}

std::unique_ptr<engine::Node> BuildRewardBurst(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("RewardBurst");
    root->size = {0, 0};
    auto* burst = root->AddComponent<RewardBlastParticleScript>();

    // The icons thrown out and falling: the longest-lived emitter, on the root, so the
    // burst hides itself (back to the pool) once they are gone.
    auto* icons = root->AddComponent<engine::ParticleSystem>();
    icons->burstCount = 14;
    icons->lifetimeMin = 0.8f;
    icons->lifetimeMax = 1.1f;
    icons->startSpeedMin = 520;
    icons->startSpeedMax = 900;
    icons->gravity = 1400;
    icons->shapeRadius = 30;
    icons->startSize = 78;
    icons->endSize = 40;
    icons->endColor = engine::Color::White().WithAlpha(0);
    icons->rotationSpeedMin = -240;
    icons->rotationSpeedMax = 240;
    icons->stopAction = engine::ParticleStopAction::Disable;

    // A quick inner puff of small icons; dies well before the outer ones.
    engine::Node* puffNode = root->CreateChild("Puff");
    puffNode->size = {0, 0};
    auto* puff = puffNode->AddComponent<engine::ParticleSystem>();
    puff->burstCount = 20;
    puff->lifetimeMin = 0.3f;
    puff->lifetimeMax = 0.6f;
    puff->startSpeedMin = 180;
    puff->startSpeedMax = 420;
    puff->startSize = 40;
    puff->endSize = 8;
    puff->endColor = engine::Color::White().WithAlpha(0);
    puff->startRotationMin = 0;
    puff->startRotationMax = 360;

    burst->RewardBlastParticle = {icons, puff};
    return root;
}

} // namespace game
