/*
 * Builds the vote screen's character from interface images: a stage background, a figure with
 * body, face and wardrobe parts, and two particle effects. Everything is handed to one
 * VoteCharacterScript, which later picks the looks and drives the effects. Because images draw in
 * tree order, the order in which nodes are added here decides what covers what. The parts are
 * added by layer but stored under their rig index, which is how the script finds them.
 */
#include "game/features/vote/VoteCharacterBuilder.h"

#include "engine/ui/Canvas.h"
#include "game/features/vote/VoteBodyPartScript.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "game/features/vote/VotePopupTemplate.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/rig/BodyParts.h"

#include <algorithm>
#include <numeric>

namespace game::features {

namespace {
// The vote popup's layer: the character draws over its background, in tree order.
constexpr int VoteCharacterOrder = 3;
// Applied once, on the figure node, so everything below it keeps rig units: a part 400 units wide
// is drawn 220 wide. The stage and the particles lie outside the figure and are not scaled.
constexpr float FigureScale = 0.55f;
// The body's centre above the stage's centre, so the feet stand near its floor.
constexpr float FigureY = 20;

// The 1 by 1 rectangle lasts until SetData gives the part its real size. The node starts inactive
// so that a part without an item draws nothing.
VoteBodyPartScript* AddPart(engine::Node& parent, std::string_view name) {
    engine::Node* node = widgets::AddRect(parent, std::string(name), {0, 0}, {1, 1});
    auto* image = node->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* part = node->AddComponent<VoteBodyPartScript>();
    part->PartImage = image;
    node->SetActive(false);
    return part;
}
} // namespace

void BuildVoteCharacter(engine::Node& root) {
    engine::Node* canvas = widgets::AddCanvas(root, "VoteCharacterCanvas", VoteCharacterOrder);
    engine::Node* character = widgets::AddRect(*canvas, "OtherCharacter", VoteStagePosition, VoteStageSize);
    // The script sits on the canvas, not on the character node it shows and hides. On that node,
    // hiding the character would disable the script too, and OnDisable would release the slot that
    // has to show it again.
    auto* script = canvas->AddComponent<VoteCharacterScript>();
    script->OtherCharacter = character;

    // First child of the character, so the figure and the particles draw over it.
    script->Background = widgets::AddImage(*character, "Background", {"stage/background_0", {1080, 1920}}, {0, 0},
                                           VoteStageSize);
    script->Background->raycastTarget = false;
    for (int i = 0; i < 4; ++i)
        script->BackgroundSprites.push_back("stage/background_" + std::to_string(i));

    engine::Node* figure = widgets::AddRect(*character, "Figure", {0, FigureY}, {rig::BodySize.x, rig::BodySize.y});
    figure->SetLocalScale({FigureScale, FigureScale, 1});
    script->Body = widgets::AddImage(*figure, "Body", {rig::BodySprite, rig::BodySize}, {0, 0}, rig::BodySize);
    script->Body->raycastTarget = false;
    engine::Image* face = widgets::AddImage(*figure, "Face", {rig::FaceSprite, rig::FaceSize},
                                            rig::FacePosition.xy(), rig::FaceSize);
    face->raycastTarget = false;
    // Interface images draw in tree order: add the parts in the rig's layer order.
    script->Face.resize(rig::FacePartCount);
    // Sorts indexes, not parts: layers {5, 2, 9} give the order {1, 0, 2}, so part 1 is added
    // first and lies at the back. Parts with equal layers come in no guaranteed order, as
    // std::sort is not stable.
    std::vector<int> faceOrder(rig::FacePartCount);
    std::iota(faceOrder.begin(), faceOrder.end(), 0);
    std::sort(faceOrder.begin(), faceOrder.end(), [](int a, int b) { return rig::FacePartLayers[a] < rig::FacePartLayers[b]; });
    for (int f : faceOrder) {
        script->Face[size_t(f)] = AddPart(*face->GetNode(), rig::FacePartNames[size_t(f)]);
        // Undoes the inactive start from AddPart. CharacterDataSetFunction switches body parts off
        // before each look but not face parts, which afterwards follow SetData alone.
        script->Face[size_t(f)]->GetNode()->SetActive(true);
    }
    script->MainBody.resize(rig::BodyPartCount);
    std::vector<int> bodyOrder(rig::BodyPartCount);
    std::iota(bodyOrder.begin(), bodyOrder.end(), 0);
    std::sort(bodyOrder.begin(), bodyOrder.end(), [](int a, int b) { return rig::BodyPartLayers[a] < rig::BodyPartLayers[b]; });
    // Children of the figure, added after body and face, so clothes of any layer draw over both;
    // the layers just order the clothes among themselves.
    for (int p : bodyOrder)
        script->MainBody[size_t(p)] = AddPart(*figure, rig::BodyPartNames[size_t(p)]);

    // Hearts burst from the character at each vote; sparkles as a new look appears.
    engine::Node* burst = widgets::AddRect(*character, "VoteParticle", {0, 0}, {10, 10});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // Must stay silent when the character is shown; VoteParticlePlayFunction starts it at a vote.
    particles->playOnEnable = false;
    particles->burstCount = 14;
    particles->lifetimeMin = 0.6f;
    particles->lifetimeMax = 1.0f;
    particles->startSpeedMin = 300;
    particles->startSpeedMax = 600;
    particles->startSize = 70;
    particles->endSize = 20;
    // Alpha 0 at the end, so the pictures fade out while they shrink from 70 to 20.
    particles->endColor = engine::Color{1, 1, 1, 0};
    script->VoteParticle = particles;
    engine::Node* appear = widgets::AddRect(*character, "CharacterAppearParticle", {0, 0}, {10, 10});
    auto* sparkle = appear->AddComponent<engine::ParticleSystem>();
    sparkle->sprite = "ui/sparkle";
    sparkle->burstCount = 16;
    sparkle->shapeRadius = 200;
    sparkle->startSpeedMin = 40;
    sparkle->startSpeedMax = 120;
    sparkle->startSize = 50;
    sparkle->endSize = 0;
    // The script gets the node here, not the particle system, because it replays this effect by
    // switching the node off and on.
    script->CharacterAppearParticle = appear;

    const Catalogue& catalogue = Catalogue::Instance();
    // The address of the entry is stored, so the loop has to take a reference: a copy would be
    // gone after its pass. The catalogue must keep these entries in place while the script uses
    // them.
    for (const CategoryDataContainerScriptable& mode : catalogue.Modes())
        script->CategoryDataContainer.push_back(&mode);
    script->MakeupDataContainer = &catalogue.Makeup();
}

} // namespace game::features
