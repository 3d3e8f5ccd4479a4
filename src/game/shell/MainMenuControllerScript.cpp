#include "game/shell/MainMenuControllerScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/MainMenuButtonScript.h"

namespace game {

void MainMenuControllerScript::OnEnable() {
    m_mapButtonClick = MapButtonClick.Connect([this] { MapButtonFunction(); });
    m_bottomMove = BottomMove.Connect([this] { BottomMoveFunction(); });
}

void MainMenuControllerScript::OnDisable() {
    m_mapButtonClick.Release();
    m_bottomMove.Release();
}

void MainMenuControllerScript::MapButtonFunction() {
    if (MapButton) MapButton->ButtonClick();
}

void MainMenuControllerScript::BottomMoveFunction() {
    // The bar on its way out takes no more taps: a tab tapped now would close the match
    // popup and leave the player on a screen whose way out (the bar) has gone.
    auto* group = BottomObject->GetComponent<engine::CanvasGroup>();
    if (!group) group = BottomObject->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    GetEngine().Tweens().LocalMove(*BottomObject, MovePosition, BottomMoveTime).SetEase(engine::Ease::InBack);
}

} // namespace game
