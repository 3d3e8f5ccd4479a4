#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <functional>
#include <vector>

namespace game {

class DailyRewardButtonScript;

// The calendar popup: a button per day, the claim buttons while a reward is ready and the
// countdown while it is not. Opened by DailyRewardScript through the popup controller.
class DailyRewardPopup : public Popup, public IDailyRewardPopup {
public:
    // --- layout fields ---
    engine::CanvasGroup* InnerCanvasGroup = nullptr;
    engine::Node* LoadingObject = nullptr;
    engine::Node* MultiplierObject = nullptr;
    engine::Button* MultiplierButton = nullptr;
    engine::Text* MultiplierText = nullptr;
    engine::Text* DailyRewardTimerText = nullptr;
    engine::Node* ButtonParent = nullptr;
    std::vector<DailyRewardButtonScript*> dailyRewardButton;

    // --- state ---
    int multipliervalue = 1;
    std::function<void()> PanelDataNullCallBack;

    static constexpr float FadeTime = 0.35f;
    // Seconds between the advertisement's reward and the claim.
    static constexpr float AfterAdDelay = 0.5f;

    void PanelOpen(bool buttonstatus, int multiplier, std::function<void()> paneldatanullcallback) override;
    DailyRewardButtonScript* GetDailyRewardButton(int buttonindex) override;
    // The close button.
    void PanelCloseFunction();
    // The claim button.
    void RewardClaim();
    // The advertisement claim button: the multiplied claim comes only with a watched
    // advertisement.
    void WatchAdRewardClaim();
    void AfterWatchAdsRewardClaim();
    void RewardReceive(int multiplier);
    // Claim buttons when a reward is ready, the countdown otherwise.
    void ButtonStatus(bool status);
    void MultiplierTextUpdate(int multiplier);
    void DailyRewardTimerUpdate(const std::string& timewithoutsign, const std::string& timewithsign);
    void AllButtonIconDisable(bool status);
    // The advertisement's readiness: the loading marker while false, the button while true.
    void WatchAdButtonStatus(bool status);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}

private:
    engine::Routine ClaimAfterAd();
    engine::Connection m_timer, m_status, m_icons;
    bool m_closing = false;
};

} // namespace game
