/*
 * Shows a notice with up to three choices and closes it with a shrinking panel. PanelOpen stores
 * the callbacks and shows the matching buttons. A choice runs first and then Dismiss starts the
 * close, while PanelClose goes to Dismiss directly. The m_closing flag, set once and never cleared
 * here, keeps a second tap from acting during the shrink.
 */
#include "game/match/popups/NoticePopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/SoundSlots.h"

namespace game {

void NoticePopup::PanelOpen(std::string title, std::string description, std::function<void()> okfunction,
                            std::function<void()> submitfunction, std::function<void()> makeupfunction) {
    InnerPanel->SetLocalScale({0, 0, 0});
    GetEngine().Tweens().Scale(*InnerPanel, engine::Vec3::One(), ScaleTime).SetEase(engine::Ease::OutBack);
    TitleText->text = std::move(title);
    DescriptionText->text = std::move(description);
    OkFunctionCallBack = std::move(okfunction);
    SubmitFunctionCallBack = std::move(submitfunction);
    MakeUpFunctionCallBack = std::move(makeupfunction);
    // An empty std::function converts to false, so a choice passed without an action gets no
    // button.
    OkButton->SetActive(bool(OkFunctionCallBack));
    SubmitButotn->SetActive(bool(SubmitFunctionCallBack));
    MakeupButton->SetActive(bool(MakeUpFunctionCallBack));
}

void NoticePopup::OkFunction() {
    slots::PlayButtonSound();
    if (OkFunctionCallBack) OkFunctionCallBack();
}

void NoticePopup::SubmitFunction() {
    slots::PlayButtonSound();
    if (SubmitFunctionCallBack) SubmitFunctionCallBack();
}

void NoticePopup::MakeUpFunction() {
    slots::PlayButtonSound();
    if (MakeUpFunctionCallBack) MakeUpFunctionCallBack();
}

void NoticePopup::PanelClose() {
    if (m_closing) return;
    slots::PlayButtonSound();
    Dismiss();
}

void NoticePopup::ChooseAndClose(void (NoticePopup::*choice)()) {
    // A second tap while the panel shrinks must not submit the look twice.
    if (m_closing) return;
    // The chosen action may destroy this popup, so it is checked through a Ref before any member
    // is touched again.
    engine::Ref<NoticePopup> self(this);
    (this->*choice)();
    if (self) Dismiss();
}

void NoticePopup::Dismiss() {
    if (m_closing) return;
    m_closing = true;
    engine::Ref<NoticePopup> self(this);
    GetEngine()
        .Tweens()
        .Scale(*InnerPanel, {0, 0, 0}, ScaleTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (NoticePopup* popup = self.Get()) popup->Close();
        });
    // Runs as the shrink begins, not when it ends. The member is emptied first, so the callback
    // cannot run twice from here.
    if (auto callback = std::exchange(CloseCallBack, nullptr)) callback();
}

} // namespace game
