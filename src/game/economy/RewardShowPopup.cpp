#include "game/economy/RewardShowPopup.h"

#include "engine/core/Engine.h"
#include "game/economy/EconomySlots.h"
#include "game/economy/RewardControllerManager.h"
#include "game/ui/PanelOpenClose.h"

#include <utility>

namespace game {

void RewardShowPopup::RewardClaimPanelOpen(std::string icon, std::string amount,
                                           std::function<void()> afteranimationcomplete,
                                           bool dailyrewardcheck) {
    if (dailyrewardcheck) {
        economy_slots::ButtonIconDisable(false);
        m_iconsHidden = true;
    }
    if (RewardClaimIcon) RewardClaimIcon->sprite = std::move(icon);
    if (RewardClaimText) RewardClaimText->text = "+" + amount;
    if (RewardClaimBG && RewardClaim)
        PanelOpenClose::PanelOpen(*RewardClaimBG, *RewardClaim, RewardClaimParticle);
    RewardControllerManager::RewardShowSoundPlay();
    m_handOn = afteranimationcomplete;
    if (IsActiveAndEnabled())
        StartRoutine("RewardClaimPanelCloseTimeDelay",
                     RewardClaimPanelCloseTimeDelay(std::move(afteranimationcomplete), dailyrewardcheck));
    PanelOpen();
    // Arrived under a hidden container: nobody can see it and its routine cannot run.
    if (!IsActiveAndEnabled()) HandOnEarly();
}

engine::Routine RewardShowPopup::RewardClaimPanelCloseTimeDelay(std::function<void()> afteranimationcomplete,
                                                                bool /*dailyrewardcheck*/) {
    co_await engine::Wait{ShowTime};
    engine::Ref<RewardShowPopup> self(this);
    if (RewardClaimBG && RewardClaim) {
        PanelOpenClose::PanelClose(*RewardClaimBG, *RewardClaim, [self] {
            if (RewardShowPopup* popup = self.Get()) popup->CloseFunction();
        });
    } else {
        CloseFunction();
    }
    FinishClosing();
    co_await engine::Wait{HandOnDelay};
    m_handOn = nullptr;
    if (afteranimationcomplete) afteranimationcomplete();
}

void RewardShowPopup::FinishClosing() {
    if (std::exchange(m_closing, true)) return;
    // Whether the icons were hidden is what the open did, so they come back exactly once.
    if (std::exchange(m_iconsHidden, false)) economy_slots::ButtonIconDisable(true);
    PanelClose();
}

void RewardShowPopup::OnDisable() {
    // Hidden (not destroyed, not unloaded with its scene) while the reward is on show.
    if (m_handOn && IsAlive() && !node().ActiveInHierarchy()) HandOnEarly();
}

void RewardShowPopup::HandOnEarly() {
    std::function<void()> handOn = std::exchange(m_handOn, nullptr);
    FinishClosing();
    Close();
    if (handOn) handOn();
}

} // namespace game
