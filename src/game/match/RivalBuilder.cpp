/*
 * Assembles the rival's node tree and connects it to the script that runs it. The silhouette, the
 * figure and the timer all hang under OtherCharacter, so one switch hides the whole rival, while
 * BlackBody and MainCharacter can still be swapped inside it. The tree is built detached, the
 * script's pointers are filled in, and only then is it handed to the root.
 */
#include "game/match/RivalBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/match/MatchRules.h"
#include "game/match/OtherCharacterRandomClothSelectScript.h"
#include "game/match/TopClearanceScript.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/rig/BodyParts.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"

#include <array>
#include <string>

namespace game {

namespace {
using engine::Vec2;
using engine::Vec3;

// A deeper skin tone than the player's art: multiplied into the body and the face.
constexpr engine::Color RivalSkin{0.70f, 0.52f, 0.42f, 1};
constexpr engine::Color SilhouetteColor = engine::Color::Hex(0x140A1E);
// Drawn above the player's character (100) so the two figures never interleave.
constexpr int RivalSortingOrder = 200;
// Comes to 230, which is 30 above the order given to the figure.
constexpr int SilhouetteOrder = RivalSortingOrder + 30;
// Above the character's head, in the character's units.
constexpr Vec2 TimerPosition{0, 860};
constexpr Vec2 TimerSize{420, 150};
constexpr float TimerFontSize = 96;
// Head, top, waist, hand and feet, in the character's units.
constexpr std::array<Vec3, 5> StartPoints{Vec3{0, 560, 0}, Vec3{0, 200, 0}, Vec3{0, -120, 0},
                                          Vec3{-200, 20, 0}, Vec3{0, -620, 0}};
// The balance simulator deals the rival's total over the same number of points.
static_assert(StartPoints.size() == size_t(match_rules::RivalStartPointCount));
} // namespace

// Used for both labels above the rival's head, the timer and the score badge, so that they share
// one clearance, the height of the currency header.
void KeepClearOfTheHeader(engine::Node& label) {
    label.AddComponent<TopClearanceScript>()->clearance = CurrencyHeaderHeight;
}

OtherCharacterRandomClothSelectScript* BuildRival(engine::Node& root) {
    auto rivalNode = engine::Node::Create("Rival");
    rivalNode->SetLocalPosition(stage::RivalPosition);
    rivalNode->SetLocalScale({stage::CharacterScale, stage::CharacterScale, stage::CharacterScale});
    // The script sits on the outer node because it switches OtherCharacter off in Start; placed on
    // that child, it would go inactive with it and could not run the reveal.
    auto* rival = rivalNode->AddComponent<OtherCharacterRandomClothSelectScript>();

    engine::Node* other = rivalNode->CreateChild("OtherCharacter");
    auto* silhouette = other->CreateChild("BlackBody")->AddComponent<engine::SpriteRenderer>();
    silhouette->sprite = rig::BodySprite;
    silhouette->size = rig::BodySize;
    silhouette->color = SilhouetteColor;
    silhouette->sortingOrder = SilhouetteOrder;

    CharacterOptions options;
    options.name = "MainCharacter";
    options.playerRig = false;
    options.putOnEffects = false;
    options.sortingOrder = RivalSortingOrder;
    engine::Node* figure = BuildCharacter(other, options);
    // Wiring has to come before the tint, which reaches the body sprite through rival->Body.
    WireCharacterBody(*rival, *figure);
    if (rival->Body) rival->Body->color = RivalSkin;
    // The face is looked up by its path under the figure and tinted separately from the body. If
    // that path changes in the character's layout, the face silently keeps its own colour beside a
    // darker body.
    if (engine::Node* face = figure->Find("Figure/Face"))
        if (auto* sprite = face->GetComponent<engine::SpriteRenderer>()) sprite->color = RivalSkin;
    // The points are children of the figure, so their positions use its units and follow its scale
    // and place. The list keeps the array's order, from the head at index 0 to the feet at index
    // 4.
    for (size_t i = 0; i < StartPoints.size(); ++i) {
        engine::Node* point = figure->CreateChild("StartPoint" + std::to_string(i));
        point->SetLocalPosition(StartPoints[i]);
        rival->ScoreAddStartPoints.push_back(point);
    }

    engine::Node* timerCanvas = other->CreateChild("TimerCanvas");
    timerCanvas->size = {0, 0};
    // One below ScoreFlyCanvasOrder, so the flying scores pass over the timer.
    timerCanvas->AddComponent<engine::Canvas>()->sortingOrder = 1;
    widgets::LabelStyle style;
    style.fontSize = TimerFontSize;
    style.color = art::colors::White;
    style.shadow = true;
    // The text stays empty until the reveal routine writes the first count, 00:03.
    rival->TimerText = widgets::AddLabel(*timerCanvas, "TimerText", "", TimerPosition, TimerSize, style);
    KeepClearOfTheHeader(*rival->TimerText->GetNode());
    if (engine::Node* badge = figure->Find("ScoreCanvas/ScoreObject")) KeepClearOfTheHeader(*badge);

    rival->OtherCharacter = other;
    rival->BlackBody = silhouette->GetNode();
    rival->MainCharacter = figure;
    // Ownership moves to the root here, so rivalNode must not be used afterwards. The returned
    // pointer owns nothing and is valid only while the rival's node lives.
    root.AddChild(std::move(rivalNode));
    return rival;
}

} // namespace game
