/*
 * Adds the match's own parts to an existing stage root: the rival, the flying scores with their
 * controller, the hidden celebration and the preview manager. The nodes belong to the root's tree,
 * and BuildMatchArea returns plain pointers to the parts. The celebration is built before the
 * preview manager because the manager is given its node.
 */
#include "game/match/MatchAreaBuilder.h"

#include "engine/particles/ParticleSystem.h"
#include "game/match/PreviewManagerScript.h"
#include "game/match/RivalBuilder.h"
#include "game/match/ScoreAddControllerScript.h"
#include "game/match/ScoreAddObject.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/rig/StageBuilder.h"

#include <string>
#include <tuple>

namespace game {

namespace {
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 FlyingScoreSize{190, 96};
constexpr Vec2 FlyingStarPosition{-52, 2};
constexpr Vec2 FlyingStarSize{72, 72};
constexpr Vec2 FlyingTextPosition{28, 4};
constexpr Vec2 FlyingTextSize{120, 80};
constexpr float FlyingFontSize = 50;

// The celebration: confetti from both sides of the stage and a shower from above the
// characters, over them in the world.
constexpr int CelebrationOrder = 400;

std::unique_ptr<engine::Node> BuildFlyingScore() {
    auto node = engine::Node::Create("ScoreAdd");
    node->size = FlyingScoreSize;
    // The last value scales the art to the pill's height; art 192 units tall would give 96 / 192 =
    // 0.5.
    engine::Image* pill = widgets::AddSliced(*node, "Pill", art::ButtonPurple, {0, 0}, FlyingScoreSize,
                                             FlyingScoreSize.y / art::ButtonPurple.size.y);
    pill->raycastTarget = false;
    widgets::AddImage(*node, "Star", art::Star, FlyingStarPosition, FlyingStarSize)->raycastTarget = false;
    widgets::LabelStyle style;
    style.fontSize = FlyingFontSize;
    style.color = art::colors::White;
    auto* object = node->AddComponent<ScoreAddObject>();
    object->ScoreText = widgets::AddLabel(*node, "ScoreText", "+0", FlyingTextPosition, FlyingTextSize, style);
    return node;
}

// The three bursts share this look and differ only in direction and spread, so a change here
// affects all 3 * 60 = 180 particles.
void ConfigureCelebration(engine::ParticleSystem& p, float direction, float spread) {
    p.sprite = "ui/sparkle";
    p.burstCount = 60;
    p.lifetimeMin = 1.6f, p.lifetimeMax = 2.6f;
    p.startSpeedMin = 700, p.startSpeedMax = 1300;
    p.emitDirection = direction;
    p.spreadAngle = spread;
    p.gravity = 900;
    p.startSize = 54, p.endSize = 22;
    p.startColor = engine::Color::Hex(0xFFE27A);
    p.endColor = engine::Color::Hex(0xFF5FA8).WithAlpha(0);
    p.rotationSpeedMin = -360, p.rotationSpeedMax = 360;
    p.sortingOrder = CelebrationOrder;
    p.playOnEnable = true;
}

engine::Node* BuildWinParticle(engine::Node& root) {
    engine::Node* node = root.CreateChild("WinParticle");
    // Directions are degrees counted from the right through up. The left burst leans inward at 60,
    // the right one mirrors it at 180 - 60 = 120, and the top one falls straight down at 270 with
    // a wide spread.
    for (auto [name, at, direction, spread] :
         {std::tuple{"Left", Vec3{-520, stage::FloorY, 0}, 60.f, 30.f},
          std::tuple{"Right", Vec3{520, stage::FloorY, 0}, 120.f, 30.f},
          std::tuple{"Top", Vec3{0, 900, 0}, 270.f, 120.f}}) {
        engine::Node* burst = node->CreateChild(name);
        burst->SetLocalPosition(at);
        ConfigureCelebration(*burst->AddComponent<engine::ParticleSystem>(), direction, spread);
    }
    // The bursts play when enabled, so the parent must stay inactive until the celebration;
    // switching it on starts all three.
    node->SetActive(false);
    return node;
}
} // namespace

MatchAreaParts BuildMatchArea(engine::Node& root) {
    MatchAreaParts parts;
    parts.rival = BuildRival(root);
    // A stage without this score badge is simply left as it is.
    if (engine::Node* badge = root.Find("Character/ScoreCanvas/ScoreObject")) KeepClearOfTheHeader(*badge);

    engine::Node* canvas = widgets::AddCanvas(root, "ScoreFlyCanvas", ScoreFlyCanvasOrder);
    auto* tally = root.CreateChild("ScoreAddController")->AddComponent<ScoreAddControllerScript>();
    // The controller receives the function, not a finished node, so it can build flying scores
    // when it needs them.
    tally->scoreAddObject = BuildFlyingScore;
    tally->SpawnParent = canvas;
    parts.tally = tally;

    parts.winParticle = BuildWinParticle(root);
    auto* preview = root.CreateChild("PreviewManager")->AddComponent<PreviewManagerScript>();
    preview->WinParticle = parts.winParticle;
    parts.preview = preview;
    return parts;
}

} // namespace game
