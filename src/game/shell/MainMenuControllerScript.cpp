#include "game/shell/MainMenuControllerScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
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
    GetEngine().Tweens().LocalMove(*BottomObject, MovePosition, BottomMoveTime).SetEase(engine::Ease::InBack);
}

} // namespace game
