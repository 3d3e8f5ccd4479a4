/*
 * Connects the click of the node's button, if there is one, to the exit question, with the
 * advertisement offered after it.
 */
#include "game/ui/BackButtonScript.h"

#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/ui/AlertPopup.h"
#include "game/ui/SoundSlots.h"

namespace game {

void BackButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        m_click = button->AddListener([this] { BackButtonClick(); });
}

void BackButtonScript::BackButtonClick() {
    slots::PlayButtonSound();
    AlertPopup::OpenExitAlert();
    ADManager::OfferFullScreenAD();
}

} // namespace game
