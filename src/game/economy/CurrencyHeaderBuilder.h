#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <memory>

// Builders for the economy's scene objects: the currency header, the reward fly-in with
// its burst pool, and the reward presentation. The scene builders call them on a scene's
// dormant tree.
namespace game {

// Layout of the header, in layout units: a strip across the top of the screen.
inline constexpr float CurrencyHeaderHeight = 190;

// The currency header ("CurrencyHeader", carrying CurrencyPanelScript) under
// `canvasParent`, a node of an interface canvas: placed so that it spans the top
// CurrencyHeaderHeight units of the screen whatever the parent's position. The coin and gem
// counters (icon, pill with the balance, plus button opening the store) sit side by side;
// `canvasLayerId` is the popup layer the store opens on in the gameplay scene. Returns the
// header's root (the node that slides away).
engine::Node* BuildCurrencyHeader(engine::Node* canvasParent, int canvasLayerId);

// The reward fly-in ("RewardFlyIn": RewardAddAnimationScript with its icon container
// "Icons", RewardBlastParticleControllerScript with its burst container "Bursts") under
// `canvasParent`, centred on the screen. Build it on the header's canvas after the header
// and after anything else drawn there, so icons and bursts draw on top. Returns its root.
engine::Node* BuildRewardFlyIn(engine::Node* canvasParent);

// The reward presentation ("RewardController", RewardControllerManager) under the
// scene's root, in scenes that pay lists of rewards.
engine::Node* BuildRewardPresentation(engine::Node* sceneRoot);

// The templates the fly-in pools copy: one flying icon, one reward burst.
std::unique_ptr<engine::Node> BuildFlyingIcon(engine::Engine& engine);
std::unique_ptr<engine::Node> BuildRewardBurst(engine::Engine& engine);

} // namespace game
