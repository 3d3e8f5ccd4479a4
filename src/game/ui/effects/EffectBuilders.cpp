#include "game/ui/effects/EffectBuilders.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/ui/effects/SweepMaterial.h"
#include "game/ui/effects/TouchTrailEmitter.h"

namespace game::effects {

namespace {

using engine::Vec2;

constexpr art::Sprite LightSweep{"ui/light_sweep", {256, 256}};
constexpr art::Sprite BurstRing{"ui/burst_ring", {256, 256}};

// The band's width over the button's: at most 0.4 so it is wholly outside at both ends.
constexpr float BandWidthRatio = 0.4f;
constexpr engine::Color BandColor = engine::Color::White().WithAlpha(0.85f);

// Tap: sparkles thrown out and a ring that widens and fades.
void AddTapBurst(engine::Node& burst) {
    auto* sparkles = burst.AddComponent<engine::ParticleSystem>();
    sparkles->sprite = art::Sparkle.name;
    sparkles->burstCount = 10;
    sparkles->lifetimeMin = 0.25f;
    sparkles->lifetimeMax = 0.45f;
    sparkles->startSpeedMin = 220;
    sparkles->startSpeedMax = 420;
    sparkles->startSize = 42;
    sparkles->endSize = 6;
    sparkles->endColor = engine::Color::White().WithAlpha(0);
    sparkles->startRotationMax = 90;
    // The touch effect keeps running while the game is paused (time scale 0).
    sparkles->updateUnscaled = true;

    engine::Node* ringNode = burst.CreateChild("Ring");
    ringNode->size = {0, 0};
    auto* ring = ringNode->AddComponent<engine::ParticleSystem>();
    ring->sprite = BurstRing.name;
    ring->burstCount = 1;
    ring->lifetimeMin = ring->lifetimeMax = 0.35f;
    ring->startSpeedMin = ring->startSpeedMax = 0;
    ring->startSize = 40;
    ring->endSize = 200;
    ring->startColor = engine::Color::Hex(0xFFE6F6);
    ring->endColor = engine::Color::Hex(0xFFE6F600, true);
    ring->updateUnscaled = true;
}

// Trail: small sparkles left behind where the finger was, shrinking and fading.
void AddTrail(engine::Node& trail) {
    auto* emitter = trail.AddComponent<engine::ParticleSystem>();
    emitter->sprite = art::Sparkle.name;
    emitter->playOnEnable = false;
    emitter->simulationSpace = engine::ParticleSimulationSpace::World;
    emitter->burstCount = 2;
    emitter->lifetimeMin = 0.3f;
    emitter->lifetimeMax = 0.5f;
    emitter->startSpeedMin = 10;
    emitter->startSpeedMax = 60;
    emitter->shapeRadius = 10;
    emitter->startSize = 34;
    emitter->endSize = 4;
    emitter->endColor = engine::Color::White().WithAlpha(0);
    // Emitted on real time, so it must age on real time too (else a paused game piles up).
    emitter->updateUnscaled = true;
    trail.AddComponent<TouchTrailEmitter>()->emitter = emitter;
}

} // namespace

UIAnimation* AddLightSweep(engine::Node& buttonNode, engine::Button* button) {
    engine::Node* sweep = widgets::AddRect(buttonNode, "Sweep", {0, 0}, buttonNode.size);
    sweep->AddComponent<engine::RectMask>();
    engine::Image* band = widgets::AddImage(*sweep, "Highlight", LightSweep, {0, 0},
                                            {buttonNode.size.x * BandWidthRatio, buttonNode.size.y});
    band->color = BandColor;
    band->raycastTarget = false;
    auto* material = band->GetNode()->AddComponent<SweepMaterial>();
    // Off the left edge until the first sweep.
    material->SetMainTextureOffset({UIAnimation::SweepStart, 0});

    auto* animation = buttonNode.AddComponent<UIAnimation>();
    animation->EffectImage = sweep;
    animation->material = material;
    animation->button = button;
    return animation;
}

UIEffectScript* AddTouchEffect(engine::Node& canvasNode) {
    engine::Node* area = widgets::AddRect(canvasNode, "TouchEffect", {0, 0},
                                          {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight});
    widgets::StretchFull(*area);
    engine::Node* burst = widgets::AddRect(*area, "TapBurst", {0, 0}, {0, 0});
    AddTapBurst(*burst);
    engine::Node* trail = widgets::AddRect(*area, "Trail", {0, 0}, {0, 0});
    AddTrail(*trail);

    auto* effect = area->AddComponent<UIEffectScript>();
    effect->MainCanvas = canvasNode.GetComponent<engine::Canvas>();
    effect->EffectObject = burst;
    effect->EffectObjectParent = area;
    effect->MoveParticleObject = trail;
    return effect;
}

LoadingDotScript* AddLoadingDots(engine::Text& label) {
    auto* dots = label.GetNode()->AddComponent<LoadingDotScript>();
    dots->LoadingText = &label;
    return dots;
}

} // namespace game::effects
