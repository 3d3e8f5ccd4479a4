/*
 * Fills and animates the message box and routes its three buttons. The static openers fix texts,
 * buttons and layer, and the controller passes these to DataSet on the new copy. From there a
 * button either shrinks the box away or hands over to another entry of the controller.
 */
#include "game/ui/AlertPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"

namespace game {

namespace {
constexpr const char* BalanceTitle = "Alert";
constexpr const char* BalanceBody = "You don't have sufficient balance!";
constexpr int BalanceLayer = 4;
constexpr const char* ExitTitle = "Exit";
constexpr const char* ExitBody = "Are you sure you want to exit this match?";
constexpr int ExitLayer = 10;
constexpr const char* ExitScene = "MainMenu";
} // namespace

void AlertPopup::DataSet(std::string title, std::string description, bool storebuttonstatus,
                         bool exitbuttonstatus, int canvaslayerid) {
    titleText->text = std::move(title);
    bodyText->text = std::move(description);
    StoreButton->SetActive(storebuttonstatus);
    ExitButton->SetActive(exitbuttonstatus);
    InnerPanel->SetLocalScale({0, 0, 0});
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, engine::Vec3::One(), PanelScaleTime)
        .SetEase(engine::Ease::OutBack);
    CanvasLayerID = canvaslayerid;
}

void AlertPopup::CloseButtonFunction() {
    // The popup can be destroyed before the shrink ends, for instance when another popup replaces
    // it, so the completion looks it up again and does not rely on `this`.
    engine::Ref<AlertPopup> self(this);
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, {0, 0, 0}, PanelScaleTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (AlertPopup* popup = self.Get()) popup->Close();
        });
    // Runs while the shrink is still playing, so that panel and background leave together. It is
    // empty once the controller has cleared it.
    if (CloseCallBack) CloseCallBack();
    slots::PlayButtonSound();
}

void AlertPopup::StoreButtonFunction() {
    slots::PlayButtonSound();
    PopupControllerScript::StorePanelOpen(CanvasLayerID);
}

void AlertPopup::ExitButtonFunction() {
    slots::PlayButtonSound();
    PopupControllerScript::LoadingPanelOpen(ExitScene);
}

void AlertPopup::OpenBalanceAlert() {
    PopupControllerScript::AlertPanelOpen(BalanceTitle, BalanceBody, true, false, BalanceLayer);
}

void AlertPopup::OpenExitAlert() {
    PopupControllerScript::AlertPanelOpen(ExitTitle, ExitBody, false, true, ExitLayer);
}

} // namespace game
