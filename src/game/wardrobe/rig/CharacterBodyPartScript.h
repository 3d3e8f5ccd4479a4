#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace game {

// One body or face part of a character: an image renderer whose transform is the worn
// item's placement, with an optional put-on animation and particle effect.
//
// Units are the rig's (BodyParts.h): a part's sprite is a 1 x 1 quad, so its local scale
// is the drawn size in px. Used by the player's rig, the rival and the vote screen.
class CharacterBodyPartScript : public engine::Component {
public:
    // --- scene values ---
    // The part's image renderer; its node's transform is the part's transform.
    engine::SpriteRenderer* PartSprite = nullptr;
    // The part's animator, or null.
    engine::Animator* Anim = nullptr;
    // The animator state played when the item changes.
    std::string AnimationName;
    std::string AnimationIdleName = "Idle";
    // A particle effect restarted when the item changes, or null.
    engine::Node* ParticleObject = nullptr;
    // The put-on state scales the part from and back to the worn item's own scale: an
    // animator writes absolute values and every item has its own scale, so the state
    // `AnimationName` is keyed afresh for each item when this is set (the rig's parts). A
    // state made with the scene is played as it stands when it is not.
    bool PopFromPartScale = false;

    // --- the last values given to SetData ---
    std::string TempPartSprite;
    engine::Vec3 TempPartScale{};
    engine::Vec3 TempPartPosition{};
    engine::Vec3 TempPartRotation{}; // Euler degrees

    // Stores the values, then applies them (NewDataSet).
    void SetData(const std::string& partsprite, engine::Vec3 Partscale, engine::Vec3 partposition,
                 engine::Vec3 partrotation, bool animationPerformcheck);
    // Applies the stored values: image ("" empties the part: nothing is drawn), local
    // position, rotation, scale; then, when `animationPerformcheck`, plays the idle state
    // and at once the put-on state, and restarts the particle object. Without it a put-on
    // animation still running is stopped, so it cannot overwrite the new placement.
    void NewDataSet(bool animationPerformcheck);
    // The part's transform (PartSprite's node); null without a renderer.
    engine::Node* GetCategoryPartTransform() const { return PartSprite ? PartSprite->GetNode() : nullptr; }

    // The put-on pop: from and back to the item's scale, in seconds.
    static constexpr float PopDuration = 0.3f;
    static constexpr float PopStartFactor = 0.8f, PopPeakFactor = 1.1f;

private:
    void KeyPopState();
};

} // namespace game
