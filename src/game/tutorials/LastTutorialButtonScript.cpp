/*
 * Turns a click on this node's Button into the end of the gameplay tutorial; the sound plays even
 * when no tutorial instance is there to complete.
 */
#include "game/tutorials/LastTutorialButtonScript.h"

#include "engine/ui/Button.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void LastTutorialButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { ButtonClick(); });
}

void LastTutorialButtonScript::ButtonClick() {
    slots::PlayButtonSound();
    if (GamePlayTutorialScript::Instance) GamePlayTutorialScript::Instance->LastTutorialCompleteFunction();
}

} // namespace game
