/*
 * Leads from makeup back to dressing: a click starts the screen fade, and the fade's callback
 * swaps the areas through static calls, so this button holds no pointers to them.
 */
#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/match/CharacterMoveController.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace game {

void MakeUpBackButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        m_click = button->AddListener([this] { ButtonClick(); });
}

void MakeUpBackButtonScript::ButtonClick() {
    slots::PlayButtonSound();
    // The callback may come after the button is destroyed; the reference then yields null and the
    // switch is skipped.
    engine::Ref<MakeUpBackButtonScript> self(this);
    PopupControllerScript::FadeInOutPanelOpen([self] {
        if (auto* button = self.Get()) button->MakeupAreaActive();
    });
    // Kept outside the callback, so the offer does not depend on the button outliving the fade.
    ADManager::OfferFullScreenAD();
}

void MakeUpBackButtonScript::MakeupAreaActive() {
    CategoryManagerScript::CategoryPanelOpen(true);
    MakeupManagerScript::MakeupPanelOpen(false);
    CharacterMoveController::MoveToDefaultPosition();
    // There may be no tutorial in the scene.
    if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
        tutorial->BackToDressupAreaTutorialCompleteFunction();
}

} // namespace game
