/*
 * Connects the static move slots to this object while it is enabled, and sends every request
 * through MoveTo. The listeners capture the raw object, which is why OnDisable has to release all
 * five.
 */
#include "game/match/CharacterMoveController.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void CharacterMoveController::OnEnable() {
    m_preview = MoveToPreviewPosition.Connect([this] { MoveToPreviewPositionFunction(); });
    m_default = MoveToDefaultPosition.Connect([this] { MoveToDefaultPositionFunction(); });
    m_makeup = MoveToMakeupPosition.Connect([this] { MoveToMakeupPositionFunction(); });
    m_result = MoveToResultShowPosition.Connect(
        [this](std::function<void()> cb) { MoveToResultShowPositionFunction(std::move(cb)); });
    m_singleResult = MoveToSingleResultShowPosition.Connect(
        [this](std::function<void()> cb) { MoveToSingleResultShowPositionFunction(std::move(cb)); });
}

void CharacterMoveController::OnDisable() {
    m_preview.Release();
    m_default.Release();
    m_makeup.Release();
    m_result.Release();
    m_singleResult.Release();
}

void CharacterMoveController::Start() {
    if (Character) Character->SetLocalPosition(DefaultPosition);
}

void CharacterMoveController::MoveTo(engine::Vec3 place, std::function<void()> done) {
    // Without a character the request is dropped, and its action does not run.
    if (!Character) return;
    engine::Tween move = GetEngine().Tweens().LocalMove(*Character, place, MoveDuration);
    // Calling an empty std::function throws, so only a real action is attached to the tween.
    if (done) move.OnComplete(std::move(done));
}

} // namespace game
