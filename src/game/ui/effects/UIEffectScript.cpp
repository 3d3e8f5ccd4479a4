/*
 * Polls the primary pointer each frame to replay the burst and to show, move and later hide the
 * trail. The delayed hiding runs as a named routine, which lets a new press cancel it.
 */
#include "game/ui/effects/UIEffectScript.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiRaycast.h"

namespace game {

namespace {
constexpr const char* HideTrailRoutine = "HideTrail";
} // namespace

void UIEffectScript::Start() {
    if (MoveParticleObject) MoveParticleObject->SetActive(false);
    if (EffectObject) EffectObject->SetActive(false);
}

void UIEffectScript::Update() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerPressedThisFrame()) {
        if (EffectObject) {
            EffectObject->SetActive(false);
            PlaceAtPointer(*EffectObject);
            EffectObject->SetActive(true);
        }
        if (MoveParticleObject) MoveParticleObject->SetActive(true);
        // Cancels the hide left by an earlier release; otherwise a press 0.1 s later would lose
        // its trail 0.15 s into the hold.
        StopRoutine(HideTrailRoutine);
    }
    if (input.PointerHeld() && MoveParticleObject) PlaceAtPointer(*MoveParticleObject);
    if (input.PointerReleasedThisFrame()) StartRoutine(HideTrailRoutine, HideTrail());
}

engine::Routine UIEffectScript::HideTrail() {
    co_await engine::Wait{TrailHideDelay};
    if (MoveParticleObject) MoveParticleObject->SetActive(false);
}

void UIEffectScript::PlaceAtPointer(engine::Node& object) const {
    const engine::Vec2 pointer = GetEngine().GetInput().PointerPosition();
    engine::Vec2 local = pointer;
    // Without a parent the pointer position is used unchanged; a failed conversion leaves the
    // object where it was.
    if (EffectObjectParent &&
        !engine::UiRaycast::LayoutToLocal(EffectObjectParent->WorldMatrix(), pointer, local))
        return;
    object.SetLocalPosition({local.x, local.y, object.LocalPosition().z});
}

} // namespace game
