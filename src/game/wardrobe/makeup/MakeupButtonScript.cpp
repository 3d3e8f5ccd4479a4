/*
 * Turns a click on the makeup button into a covered change of areas: the click asks the popup
 * controller for a fade and hands it the switch as a callback, which hides the dress-up panel,
 * opens the makeup panel, moves the character and tells the tutorial.
 */
#include "game/wardrobe/makeup/MakeupButtonScript.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/match/CharacterMoveController.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace game {

void MakeupButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        m_click = button->AddListener([this] { ButtonClick(); });
}

void MakeupButtonScript::TickStatus(bool status) {
    if (TickObject) TickObject->SetActive(status);
}

void MakeupButtonScript::ButtonClick() {
    // The switch runs from the fade's callback, so it looks the button up again there and does
    // nothing if the button is gone.
    engine::Ref<MakeupButtonScript> self(this);
    PopupControllerScript::FadeInOutPanelOpen([self] {
        if (auto* button = self.Get()) button->MakeupAreaActive();
    });
    ADManager::OfferFullScreenAD();
}

void MakeupButtonScript::MakeupAreaActive() {
    CategoryManagerScript::CategoryPanelOpen(false);
    MakeupManagerScript::MakeupPanelOpen(true);
    CharacterMoveController::MoveToMakeupPosition();
    if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
        tutorial->MakeupButtonPressTutorialCompleteFunction();
}

} // namespace game
