/*
 * Builds a character as a tree of sprites, part scripts, animators and particle systems, and fills
 * a rig component with pointers into it. BuildCharacter assembles the tree on a detached root and
 * attaches it to the parent as its last step. WireCharacterBody finds the pieces again by path, so
 * a node renamed in one function must be renamed in the other. Part names on both sides come from
 * the same tables through TitleCase. Sorting orders are the caller's base plus a layer from the
 * rig's tables.
 */
#include "game/wardrobe/rig/CharacterBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/rig/BodyParts.h"
#include "game/wardrobe/rig/CharacterAnimationPlayScript.h"
#include "game/wardrobe/rig/CharacterBodyBase.h"
#include "game/wardrobe/rig/CharacterBodyPartScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace game {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

// Badge layout, in the character's units (above the tallest hair, which ends near 720).
constexpr Vec2 BadgePosition{0, 850};
constexpr Vec2 BadgeSize{330, 124};
constexpr float BadgeBorderScale = 0.75f;
constexpr Vec2 BadgeStarPosition{-104, 4}, BadgeStarSize{92, 92};
constexpr Vec2 BadgeTextPosition{34, 6}, BadgeTextSize{200, 100};
constexpr float BadgeFontSize = 68;

// The hop of the "Show" state: seconds and px.
constexpr float HopPeakTime = 0.2f, HopEndTime = 0.45f, HopHeight = 40;
constexpr Vec3 ConfettiLeft{-230, 330, 0}, ConfettiRight{230, 330, 0};

// Raises only a first letter in a to z: "hair" becomes "Hair", while an empty name or one starting
// with another character comes back unchanged. Building and wiring both go through it, so a change
// here moves both sets of paths together.
std::string TitleCase(std::string_view s) {
    std::string out(s);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
    return out;
}

// A sparkle burst for a part: white stars fading to pink. `size` scales it for small parts.
void ConfigureSparkle(engine::ParticleSystem& p, int order, float size) {
    p.sprite = "ui/sparkle";
    p.burstCount = 12;
    p.lifetimeMin = 0.45f, p.lifetimeMax = 0.7f;
    // Only speeds and sizes follow `size`. At 0.5 the sparks start at 60 to 160 and shrink from 23
    // to 5, but there are still 12 of them, living as long as at full size.
    p.startSpeedMin = 120 * size, p.startSpeedMax = 320 * size;
    p.startSize = 46 * size, p.endSize = 10 * size;
    p.startColor = Color::White();
    p.endColor = Color::Hex(0xFF8FC8).WithAlpha(0);
    p.rotationSpeedMin = -180, p.rotationSpeedMax = 180;
    p.sortingOrder = order;
    // Showing the node is the trigger for a burst, so nothing has to call the particle system
    // directly.
    p.playOnEnable = true;
    // Idle between bursts; the part restarts it by hiding and showing it.
    p.stopAction = engine::ParticleStopAction::Disable;
}

void ConfigureConfetti(engine::ParticleSystem& p, int order, float direction) {
    p.sprite = "ui/sparkle";
    p.burstCount = 28;
    p.lifetimeMin = 0.9f, p.lifetimeMax = 1.4f;
    p.startSpeedMin = 500, p.startSpeedMax = 900;
    p.emitDirection = direction;
    p.spreadAngle = 50;
    p.gravity = 1100;
    p.startSize = 44, p.endSize = 18;
    p.startColor = Color::Hex(0xFFE27A);
    p.endColor = Color::Hex(0xFF5FA8).WithAlpha(0);
    p.rotationSpeedMin = -360, p.rotationSpeedMax = 360;
    p.sortingOrder = order;
    // Showing the character must not throw confetti; it waits for the event in the figure's "Show"
    // state.
    p.playOnEnable = false;
}

// A part: a node with the part script and its animator, a 1 x 1 sprite (scaled to the
// worn item's size) and a sparkle burst. Empty until dressed.
CharacterBodyPartScript* AddPart(Node& parent, const std::string& name, int order, int effectOrder,
                                 bool effects, float sparkleSize) {
    Node* node = parent.CreateChild(name);
    auto* part = node->AddComponent<CharacterBodyPartScript>();
    // The item's placement goes to this child and not to the part node. The sparkle is its
    // sibling, so it does not inherit the item's scale, which is a size in px and can run into the
    // hundreds.
    Node* spriteNode = node->CreateChild("Sprite");
    spriteNode->SetLocalScale({0, 0, 0});
    auto* sprite = spriteNode->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = order;
    sprite->SetEnabled(false);
    part->PartSprite = sprite;
    // Without effects the animator and particle pointers stay null and PopFromPartScale stays
    // false; `effectOrder` and `sparkleSize` are then not used.
    if (!effects) return part;

    auto* anim = node->AddComponent<engine::Animator>();
    anim->AddState({.name = "Idle"});
    anim->AddState({.name = PartPutOnState}); // keyed for each item as it is put on
    part->Anim = anim;
    part->AnimationName = PartPutOnState;
    // The put-on state was added without curves, so it has nothing to play until the part script
    // keys it. This flag asks for that keying.
    part->PopFromPartScale = true;

    Node* sparkle = node->CreateChild("Sparkle");
    ConfigureSparkle(*sparkle->AddComponent<engine::ParticleSystem>(), effectOrder, sparkleSize);
    // Hidden while the tree is still detached, so attaching the character does not set off a burst
    // on its parts.
    sparkle->SetActive(false);
    part->ParticleObject = sparkle;
    return part;
}

// Gives the figure its idle state and the hop. The curve lifts the figure's local y from 0 to 40
// at 0.2 s and brings it back to 0 at 0.45 s. It acts on Figure and not on the root, so it does
// not overwrite the position a mover gives the root; at a root scale of 0.72 the hop is 28.8 units
// high in the parent's space.
void AddFigureAnimation(Node& figure, const std::vector<engine::ParticleSystem*>& confetti) {
    auto* anim = figure.AddComponent<engine::Animator>();
    anim->AddState({.name = "Idle"});
    engine::AnimatorState show;
    show.name = CharacterShowState;
    show.curves.push_back({.property = engine::AnimProperty::PositionY,
                           .keys = {{0, 0, engine::Ease::OutQuad},
                                    {HopPeakTime, HopHeight, engine::Ease::InQuad},
                                    {HopEndTime, 0}}});
    // The first event shares its time with the curve's top key, so the confetti goes off at the
    // highest point; a change to HopPeakTime moves both.
    show.events = {{HopPeakTime, CharacterAnimationPlayScript::EffectParticlePlayEvent},
                   {HopEndTime, CharacterAnimationPlayScript::AnimationEndEvent}};
    anim->AddState(std::move(show));
    figure.AddComponent<CharacterAnimationPlayScript>()->EffectParticle = confetti;
}

// Hangs the badge from the root beside Figure, so it follows the character's moves but not the
// hop. The canvas, badge and label names are the path that WireCharacterBody looks up.
void AddScoreBadge(Node& root, int canvasOrder) {
    Node* canvas = root.CreateChild("ScoreCanvas");
    canvas->size = {0, 0};
    canvas->AddComponent<engine::Canvas>()->sortingOrder = canvasOrder;
    engine::Image* pill = widgets::AddSliced(*canvas, "ScoreObject", art::ButtonPink, BadgePosition,
                                             BadgeSize, BadgeBorderScale);
    // The badge only displays the score; keeping it out of raycasts stops it from taking touches.
    pill->raycastTarget = false;
    Node& badge = pill->node();
    widgets::AddImage(badge, "Star", art::Star, BadgeStarPosition, BadgeStarSize)->raycastTarget = false;
    widgets::LabelStyle style;
    style.fontSize = BadgeFontSize;
    // No drop shadow: a sibling shadow would not follow the label's pulse.
    style.color = art::colors::White;
    widgets::AddLabel(badge, "ScoreText", "0", BadgeTextPosition, BadgeTextSize, style);
}

} // namespace

Node* BuildCharacter(Node* parent, const CharacterOptions& options) {
    if (!parent) return nullptr;
    auto root = Node::Create(options.name);
    root->SetLocalPosition(options.position);
    root->SetLocalScale({options.scale, options.scale, options.scale});
    const int base = options.sortingOrder;
    // Sparkles and confetti share this one order, whatever the layer of the part they belong to.
    const int effectOrder = base + rig::EffectLayer;

    Node* figure = root->CreateChild("Figure");
    auto* body = figure->CreateChild("Body")->AddComponent<engine::SpriteRenderer>();
    body->sprite = rig::BodySprite;
    body->size = rig::BodySize;
    body->sortingOrder = base + rig::BodyLayer;

    Node* faceNode = figure->CreateChild("Face");
    faceNode->SetLocalPosition(rig::FacePosition);
    auto* face = faceNode->AddComponent<engine::SpriteRenderer>();
    face->sprite = rig::FaceSprite;
    face->size = rig::FaceSize;
    face->sortingOrder = base + rig::FaceLayer;
    // Face parts are children of the face node, so their placements count from the face's centre,
    // while the body parts below count from the figure's origin. Their sparkles are half size.
    for (int i = 0; i < rig::FacePartCount; ++i)
        AddPart(*faceNode, TitleCase(rig::FacePartNames[i]), base + rig::FacePartLayers[i], effectOrder,
                options.putOnEffects, 0.5f);
    for (int i = 0; i < rig::BodyPartCount; ++i)
        AddPart(*figure, TitleCase(rig::BodyPartNames[i]), base + rig::BodyPartLayers[i], effectOrder,
                options.putOnEffects, 1.0f);

    std::vector<engine::ParticleSystem*> confetti;
    // The two emitters stand at mirrored x positions, and their directions lie 25 to either side
    // of 90.
    for (auto [name, at, direction] : {std::tuple{"ConfettiLeft", ConfettiLeft, 115.f},
                                       std::tuple{"ConfettiRight", ConfettiRight, 65.f}}) {
        Node* n = figure->CreateChild(name);
        n->SetLocalPosition(at);
        auto* p = n->AddComponent<engine::ParticleSystem>();
        ConfigureConfetti(*p, effectOrder, direction);
        confetti.push_back(p);
    }
    AddFigureAnimation(*figure, confetti);

    if (options.scoreBadge) AddScoreBadge(*root, options.scoreCanvasOrder);
    // Wiring looks nodes up by path, so it has to follow the parts and the badge. Run before
    // AddScoreBadge, it would leave ScoreObject and ScoreText null.
    if (options.playerRig) WireCharacterBody(*root->AddComponent<CharacterBodyScript>(), *root);
    // Attached last, so the components come alive in a finished tree with the rig's pointers
    // already set. The move hands ownership to the parent, and `root` must not be used afterwards.
    return parent->AddChild(std::move(root));
}

void WireCharacterBody(CharacterBodyBase& rig, Node& character) {
    // The unnamed pointer argument only tells the compiler what T is, which is why the callers
    // pass a typed null. A missing node and a node without the component both give null.
    auto component = [&character]<class T>(const std::string& path, T*) -> T* {
        Node* n = character.Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    };
    rig.Body = component("Figure/Body", static_cast<engine::SpriteRenderer*>(nullptr));
    // Cleared first, so wiring the same rig again does not double its parts. A missing part is
    // still pushed as null, which keeps MainBody[i] in step with BodyPartNames[i]; skipping it
    // would shift the later indices. The face list works the same way.
    rig.MainBody.clear();
    for (int i = 0; i < rig::BodyPartCount; ++i)
        rig.MainBody.push_back(component("Figure/" + TitleCase(rig::BodyPartNames[i]),
                                         static_cast<CharacterBodyPartScript*>(nullptr)));
    rig.Face.clear();
    for (int i = 0; i < rig::FacePartCount; ++i)
        rig.Face.push_back(component("Figure/Face/" + TitleCase(rig::FacePartNames[i]),
                                     static_cast<CharacterBodyPartScript*>(nullptr)));
    rig.ScoreObject = character.Find("ScoreCanvas/ScoreObject");
    rig.ScoreText = component("ScoreCanvas/ScoreObject/ScoreText", static_cast<engine::Text*>(nullptr));
}

} // namespace game
