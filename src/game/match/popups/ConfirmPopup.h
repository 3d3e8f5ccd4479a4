#pragma once
#include "engine/core/Node.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <functional>

namespace game {

// "Is this your final look?": a sheet that slides up over the previewed look. Its confirm
// button runs the confirm action; closing it any other way runs the back action, once.
class ConfirmPopup : public Popup, public IConfirmPopup {
public:
    // Local vertical positions of the inner panel: hidden (below the screen) and shown.
    float DefaultPosition = 0;
    float MovePosition = 0;
    engine::Node* InnerPanel = nullptr;
    std::function<void()> ConfirmCallBack;
    std::function<void()> AgainCallBack;
    // Whether closing still runs AgainCallBack (cleared by a confirmation).
    bool AgainCallBackCheck = true;

    static constexpr float SlideTime = 0.35f;

    void PanelAnimate(std::function<void()> confirmcallback, std::function<void()> againcallback) override;
    // The confirm button.
    void ConfirmFunction();
    // The close control, and the end of a confirmation.
    void CloseFunction();

protected:
    void OnDisable() override;
};

} // namespace game
