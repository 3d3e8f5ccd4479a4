#include "game/match/popups/ConfirmPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/SoundSlots.h"

namespace game {

void ConfirmPopup::PanelAnimate(std::function<void()> confirmcallback, std::function<void()> againcallback) {
    AgainCallBackCheck = true;
    ConfirmCallBack = std::move(confirmcallback);
    AgainCallBack = std::move(againcallback);
    GetEngine().Tweens().LocalMove(*InnerPanel, {0, MovePosition, 0}, SlideTime);
}

void ConfirmPopup::ConfirmFunction() {
    AgainCallBackCheck = false;
    engine::Ref<ConfirmPopup> self(this);
    if (GamePlayTutorialScript* tutorial = GamePlayTutorialScript::Instance)
        tutorial->ConfirmTutorialCompleteFunction();
    if (ConfirmCallBack) ConfirmCallBack();
    slots::PlayButtonSound();
    // A notice opened by the confirm action has already closed this dialog.
    if (self) CloseFunction();
}

void ConfirmPopup::CloseFunction() {
    if (AgainCallBackCheck) {
        // Once: a second close (a double tap during the slide) runs nothing again.
        AgainCallBackCheck = false;
        if (AgainCallBack) AgainCallBack();
    }
    engine::Ref<ConfirmPopup> self(this);
    // Made before the background's fade (the close callback) so that it completes first
    // and the dialog is gone before the background hides it.
    GetEngine().Tweens().LocalMove(*InnerPanel, {0, DefaultPosition, 0}, SlideTime).OnComplete([self] {
        if (ConfirmPopup* popup = self.Get()) popup->Close();
    });
    if (auto callback = std::exchange(CloseCallBack, nullptr)) callback();
}

void ConfirmPopup::OnDisable() {
    if (InnerPanel) GetEngine().Tweens().Pause(*InnerPanel);
}

} // namespace game
