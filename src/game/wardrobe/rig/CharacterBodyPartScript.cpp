/*
 * Puts an item's picture and placement on one character part, with an optional pop animation and
 * particle burst. SetData stores the values in the Temp fields and NewDataSet applies them, so
 * calling NewDataSet alone shows the last stored item again. KeyPopState reads the same fields,
 * which must therefore be set before the animation is keyed.
 */
#include "game/wardrobe/rig/CharacterBodyPartScript.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

void CharacterBodyPartScript::SetData(const std::string& partsprite, engine::Vec3 Partscale,
                                      engine::Vec3 partposition, engine::Vec3 partrotation,
                                      bool animationPerformcheck) {
    TempPartSprite = partsprite;
    TempPartScale = Partscale;
    TempPartPosition = partposition;
    TempPartRotation = partrotation;
    NewDataSet(animationPerformcheck);
}

void CharacterBodyPartScript::NewDataSet(bool animationPerformcheck) {
    if (PartSprite) {
        PartSprite->sprite = TempPartSprite;
        // A renderer without a sprite draws a plain rectangle: an empty part draws nothing.
        PartSprite->SetEnabled(!TempPartSprite.empty());
        engine::Node& part = PartSprite->node();
        part.SetLocalPosition(TempPartPosition);
        part.SetLocalEulerAngles(TempPartRotation);
        part.SetLocalScale(TempPartScale);
    }
    if (Anim) {
        if (animationPerformcheck) {
            // Keyed anew before playing, because the curves hold this item's own scale.
            if (PopFromPartScale) KeyPopState();
            Anim->Play(AnimationIdleName);
            Anim->Play(AnimationName);
        } else if (Anim->IsPlaying()) {
            Anim->Stop();
            // A pop stopped midway can leave the part at an in-between size, so the full scale is
            // written again.
            if (PartSprite) PartSprite->node().SetLocalScale(TempPartScale);
        }
    }
    if (ParticleObject && animationPerformcheck) {
        // The burst starts where the item sits, about its size.
        ParticleObject->SetLocalPosition(TempPartPosition);
        // The smaller side keeps the burst within a narrow item, and abs allows for mirrored parts
        // with a negative scale: (-0.8, 1.2) gives 0.8 * 0.35 = 0.28.
        if (auto* burst = ParticleObject->GetComponent<engine::ParticleSystem>())
            burst->shapeRadius = std::min(std::abs(TempPartScale.x), std::abs(TempPartScale.y)) * 0.35f;
        // Switched off first, since an object still active from the last burst would not be
        // enabled anew.
        ParticleObject->SetActive(false);
        ParticleObject->SetActive(true);
    }
}

void CharacterBodyPartScript::KeyPopState() {
    if (!PartSprite || !Anim || AnimationName.empty()) return;
    // The curves drive PartSprite's node, named from the animator's node.
    std::string path;
    // The path stays empty when the picture is on the animator's own node and is the node's name
    // when it is a direct child.
    if (&PartSprite->node() != Anim->GetNode()) {
        if (PartSprite->node().Parent() != Anim->GetNode()) return; // not a layout this can key
        path = PartSprite->node().Name();
    }
    engine::AnimatorState state;
    state.name = AnimationName;
    const float half = PopDuration / 2;
    for (auto [property, value] : {std::pair{engine::AnimProperty::ScaleX, TempPartScale.x},
                                   std::pair{engine::AnimProperty::ScaleY, TempPartScale.y}}) {
        engine::AnimationCurve curve;
        curve.property = property;
        curve.path = path;
        // The keys are absolute scales, not factors: an x scale of 2 ends at 2, and a negative
        // scale stays mirrored throughout.
        curve.keys = {{0, value * PopStartFactor, engine::Ease::OutQuad},
                      {half, value * PopPeakFactor, engine::Ease::InOutSine},
                      {PopDuration, value}};
        state.curves.push_back(std::move(curve));
    }
    Anim->AddState(std::move(state));
}

} // namespace game
