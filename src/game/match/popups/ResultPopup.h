#pragma once
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MatchRules.h"
#include "game/ui/Popup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MultiplierShowScript;

// What the two results popups (versus and single player) share: the outcome's banners,
// the reward with its moving multiplier, the watch-ad and skip buttons, the payment and the
// way back to the main menu. A match pays once: the first payment hides both buttons and
// any later one (a second tap, an advertisement's reward arriving after the skip) pays
// nothing.
class ResultPopup : public Popup {
public:
    // --- scene values ---
    std::string SceneName = "MainMenu";
    engine::CanvasGroup* InnerCanvasGroup = nullptr;
    engine::Text* RewardAmountText = nullptr;
    engine::Node* VictoryObject = nullptr;
    engine::Node* FailedObject = nullptr;
    engine::Node* SkipButton = nullptr;
    float SkipButtonShowTime = 5;
    engine::Text* PlayerNameText = nullptr;
    engine::Text* PlayerScoreText = nullptr;
    engine::Image* PlayerIcon = nullptr;
    engine::Node* PlayerCrown = nullptr;
    engine::Node* PlayerScoreBg = nullptr;
    engine::Node* RewardedButton = nullptr;
    std::vector<MultiplierShowScript*> MultiplierShow;
    engine::Text* MultiplierText = nullptr;
    std::vector<int32_t> MultiplierValue;
    float MultiplierAnimationSpeed = 0.1f;

    // --- state ---
    int32_t MultiplerCounter = 0;
    int32_t MultiplierTotalLength = 0;
    bool FarwordCheck = true;
    int32_t Multiplier = 1;
    int32_t Reward = 0;

    static constexpr float FadeTime = 0.35f;
    static constexpr float SkipScaleTime = 0.35f;
    static constexpr float AdOfferDelay = 1.5f;
    static constexpr float SceneLoadDelay = 0.5f;

    void StartDataSet();
    void WatchAdFunction();
    void RewardReceiveFunction();
    void SkipButtonFunction();
    // Pays `reward` coins through the wallet's fly-in, with the burst and the sound.
    void EffectPerform(int32_t reward);
    // True once the match's reward has been paid.
    bool Paid() const { return m_paid; }

protected:
    // Fills the parts both popups share and starts the bar and the skip timer; `kind` is
    // the analytics' player kind. The versus popup adds the rival's side first.
    void FillAndStart(bool WinStatus, const std::string& kind);
    // Banners, crown and score highlight of the player's side.
    virtual void PlayerCrownAndScoreBg(bool status);
    void WinFunction(const std::string& kind);
    // The content fades in from alpha 0.
    void FadeInContent();
    // The player's name from the profile; "You" without one.
    static std::string PlayerDisplayName();
    void LoseFunction(const std::string& kind);

    engine::Routine MultiplierAnimationStart();
    engine::Routine SkipButtonTimeDelay();
    // After the payment: offers the full-screen ad, then fades out and loads `sceneName`.
    static engine::Routine LeaveAfterPayment(engine::Engine& engine, std::string sceneName);

private:
    // Pays once and starts the way out; false when the reward was already paid.
    bool PayOnce(int32_t reward);
    void MultiplierStep();
    bool m_paid = false;
};

} // namespace game
