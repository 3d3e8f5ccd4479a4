/*
 * Hooks the vote tab's button so that a click first asks the popup controller for the vote screen,
 * then plays the button sound.
 */
#include "game/features/vote/VoteMainButtonScript.h"

#include "engine/ui/Button.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

void VoteMainButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { VotePanelOpen(); });
}

void VoteMainButtonScript::VotePanelOpen() {
    PopupControllerScript::VotePanelOpen();
    slots::PlayButtonSound();
}

} // namespace game
