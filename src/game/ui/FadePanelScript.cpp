/*
 * Answers the static fade slot while the component is enabled and runs a fade in two halves. The
 * completion of the first half runs the action and then starts the second.
 */
#include "game/ui/FadePanelScript.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void FadePanelScript::OnEnable() {
    m_fadeAnswer = PanelFadeInAndOut.Connect(
        [this](std::function<void()> funRun) { PanelFadeInAndOutFunction(std::move(funRun)); });
}

void FadePanelScript::OnDisable() {
    // The answer captures `this`, so it must not outlive the enabled component.
    m_fadeAnswer.Release();
}

void FadePanelScript::PanelFadeInAndOutFunction(std::function<void()> funRun) {
    PanelImage->color.a = 0;
    CanvasObject->SetActive(true);
    engine::Ref<FadePanelScript> self(this);
    GetEngine().Tweens().Fade(*PanelImage, 1.f, FadeTime).OnComplete([self, funRun = std::move(funRun)] {
        // An empty action is skipped rather than called.
        if (funRun) funRun();
        // Looked up only after the action, which may itself have destroyed this component.
        FadePanelScript* fade = self.Get();
        if (!fade) return;
        engine::Ref<engine::Node> canvas(fade->CanvasObject);
        fade->GetEngine().Tweens().Fade(*fade->PanelImage, 0.f, FadeTime).OnComplete([canvas] {
            if (engine::Node* node = canvas.Get()) node->SetActive(false);
        });
    });
}

} // namespace game
