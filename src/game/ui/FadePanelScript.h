#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticSlot.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

// A scene's own full-screen fade-through, reached through its slot. The same sequence
// as PopupControllerScript::FadeInOutPanelOpen on a separate canvas.
class FadePanelScript : public engine::Component {
public:
    using panelfadeinandout = void(std::function<void()> funRun);
    // Answered by the enabled FadePanelScript.
    static inline engine::StaticSlot<panelfadeinandout> PanelFadeInAndOut;

    engine::Node* CanvasObject = nullptr;
    engine::Image* PanelImage = nullptr;

    static constexpr float FadeTime = 0.5f;

    // Covers the screen in 0.5 s, runs `funRun` (when given) while covered, uncovers it in
    // 0.5 s and hides the fade canvas.
    void PanelFadeInAndOutFunction(std::function<void()> funRun);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection m_fadeAnswer;
};

} // namespace game
