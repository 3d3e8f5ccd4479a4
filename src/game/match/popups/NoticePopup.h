#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <functional>
#include <string>

namespace game {

// The judging flow's notice that a look is thin (too few clothes, too little makeup), with
// up to three ways on: OK (back to dressing), Submit (submit anyway) and Makeup (on to the
// makeup area), each shown only when its action is given. Each button runs its action and
// then closes the notice; the close control only closes it.
class NoticePopup : public Popup, public INoticePopup {
public:
    engine::Node* InnerPanel = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Node* OkButton = nullptr;
    engine::Node* SubmitButotn = nullptr;
    engine::Node* MakeupButton = nullptr;
    std::function<void()> OkFunctionCallBack;
    std::function<void()> SubmitFunctionCallBack;
    std::function<void()> MakeUpFunctionCallBack;

    static constexpr float ScaleTime = 0.35f;

    void PanelOpen(std::string title, std::string description, std::function<void()> okfunction,
                   std::function<void()> submitfunction, std::function<void()> makeupfunction) override;
    // The three buttons' actions (with the button sound); they leave the dialog open.
    void OkFunction();
    void SubmitFunction();
    void MakeUpFunction();
    // Shrinks the panel and closes the popup; the background fades at once.
    void PanelClose();
    // What the layout binds to each button: its action, then the close (one button sound).
    void ChooseAndClose(void (NoticePopup::*choice)());

private:
    void Dismiss();
    bool m_closing = false;
};

} // namespace game
