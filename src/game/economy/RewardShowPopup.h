#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <functional>
#include <string>

namespace game {

// The small popup of the reward presentation: the reward's icon and "+amount" for 3 s,
// then it closes and, 0.3 s later, hands on to the next reward. Opened only through
// PopupControllerScript::RewardShowPanelOpen, over whatever popup is open; its template is
// "Popups/RewardShowPopup" (RegisterRewardShowPopup).
class RewardShowPopup : public Popup, public IRewardShowPopup {
public:
    // --- template values ---
    // The backdrop of the transition, the inner panel, the icon, the amount and the
    // effect shown with the panel.
    engine::Image* RewardClaimBG = nullptr;
    engine::Node* RewardClaim = nullptr;
    engine::Image* RewardClaimIcon = nullptr;
    engine::Text* RewardClaimText = nullptr;
    engine::Node* RewardClaimParticle = nullptr;
    // Run as the panel opens, and as it starts to close.
    engine::Signal<void()> PanelOpen;
    engine::Signal<void()> PanelClose;

    // Seconds the reward stays on screen, and from the start of the close to the hand-on.
    static constexpr float ShowTime = 3.f;
    static constexpr float HandOnDelay = 0.3f;

    // Shows one reward (`amount` is its decimal text) and starts the timed close;
    // `afteranimationcomplete` (may be empty) runs 3.3 s later. With `dailyrewardcheck`
    // the daily reward popup underneath hides its day buttons' reward icons meanwhile.
    void RewardClaimPanelOpen(std::string icon, std::string amount,
                              std::function<void()> afteranimationcomplete, bool dailyrewardcheck) override;
    // Closes and destroys the popup.
    void CloseFunction() { Close(); }

    engine::Routine RewardClaimPanelCloseTimeDelay(std::function<void()> afteranimationcomplete,
                                                   bool dailyrewardcheck);

protected:
    void OnDisable() override;

private:
    // Runs the hand-on once. A popup hidden before its close routine hands on (its
    // container hidden under it) hands on at once instead, so the presentation never
    // stalls and the rest of the list is still granted.
    void HandOnEarly();
    // Steps c and d of the close: the day buttons' icons back, the PanelClose event. Once.
    void FinishClosing();
    std::function<void()> m_handOn; // set from the open until the hand-on
    bool m_iconsHidden = false;
    bool m_closing = false;
};

} // namespace game
