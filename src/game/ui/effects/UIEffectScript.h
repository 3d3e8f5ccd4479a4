#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

// The touch effect: a burst where the primary pointer goes down and a trail that follows
// it while held and vanishes 0.25 s after release. A second press before then keeps the
// trail. Every frame, in this order: press, hold, release.
//
// The effect objects are placed by anchored position: the pointer converted to a local
// point of EffectObjectParent. Canvases draw in layout space, where the pointer already
// is, so the conversion needs no camera; MainCanvas and UICamera are kept for the scene
// data that names them.
class UIEffectScript : public engine::Component {
public:
    engine::Canvas* MainCanvas = nullptr;
    engine::Camera* UICamera = nullptr;
    // The tap burst: hidden and shown again on every press, which replays it.
    engine::Node* EffectObject = nullptr;
    // The rectangle whose local coordinates place the two effect objects.
    engine::Node* EffectObjectParent = nullptr;
    // The trail.
    engine::Node* MoveParticleObject = nullptr;

    // Seconds the trail lingers after release.
    static constexpr float TrailHideDelay = 0.25f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine HideTrail();
    void PlaceAtPointer(engine::Node& object) const;
};

} // namespace game
