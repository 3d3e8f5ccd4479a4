#pragma once
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/vote/VoteData.h"
#include "game/persistence/GameDataSave.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class VoteShowScript;

// The vote screen: vote on a character's look to fill a coin bar (the day's first
// CashVoteAllow votes), then a gem bar; each full bar pays once a day, plainly or doubled
// after a watched advertisement. The counters and claim flags reset on a new date (the day
// clock). A vote runs 3.35 s; taps meanwhile are ignored.
class VotePopup : public Popup, public IVotePopup {
public:
    // --- saved counters (static) ---
    static inline GameDataSave gameDataSave;
    static inline std::string CashVoteSaveString = "CashVoteSaveString";
    static inline std::string CashRewardClaimSaveString = "CashRewardClaimSaveString";
    static inline std::string GemsVoteSaveString = "GemsVoteSaveString";
    static inline std::string GemsRewardClaimSaveString = "GemsRewardClaimSaveString";

    static void DataReset();
    static void SetCashVoteCounter(int32_t newcount);
    static void SetCashRewardClaimCheck(bool status);
    static void SetGemsVoteCounter(int32_t newcount);
    static void SetGemsRewardClaimCheck(bool status);
    int32_t GetCashVoteCounter();
    bool GetCashRewardClaimCheck();
    int32_t GetGemsVoteCounter();
    bool GetGemsRewardClaimCheck();
    // The counter is below its allowance.
    bool CashCounterCompare();
    bool GemsCounterCompare();

    // --- popup data ---
    std::vector<VoteData> voteData;
    engine::Node* EffectObject = nullptr;
    engine::Image* BgPanel = nullptr;
    engine::Node* InnerPanel = nullptr;
    engine::Node* VoteMainPanel = nullptr;
    engine::Node* VotePanel = nullptr;
    // Builds one vote button (a node holding a VoteButtonScript and a Button).
    engine::TemplateBuilder VoteButton;
    engine::Node* VoteButtonSpawnParent = nullptr;
    engine::Node* VoteObject = nullptr;
    // Builds one vote count (a node holding a VoteShowScript).
    engine::TemplateBuilder VoteShow;
    engine::Node* VoteShowSpawnParent = nullptr;
    engine::Node* VoteShowObject = nullptr;
    engine::Vec3 DefaultPosition{}, MovePosition{};
    std::vector<VoteShowScript*> VoteShowScripts;
    int32_t CashVoteAllow = 5, CashReward = 50, CashMultiplier = 2;
    engine::Text* CashMultiplierText = nullptr;
    engine::Image* CashFillerBar = nullptr;
    engine::Node* CashClaimButtons = nullptr;
    engine::Node* CashEffectTarget = nullptr;
    int32_t GemsVoteAllow = 5, GemsReward = 5, GemsMultiplier = 2;
    engine::Text* GemsMultiplierText = nullptr;
    engine::Image* GemsFillerBar = nullptr;
    engine::Node* GemsClaimButtons = nullptr;
    engine::Node* GemsEffectTarget = nullptr;
    bool VoteAllowCheck = true;

    static constexpr float FadeTime = 0.35f, EffectTime = 0.65f, BoardTime = 0.35f, BoardStay = 2.f;

    void PanelOpen() override;
    // The opening page's button: on to the voting page behind the full-screen fade.
    void VotePanelOpen();
    void VoteFunction(int32_t voteindex, engine::Node* effectstartpoint);
    void CashClaimFunction();
    void CashWatchAdFunction();
    void GemsClaimFunction();
    void GemsWatchAdFunction();
    void DataUpdate(bool tempstatus = false);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CashBarUpdate();
    void GemsBarUpdate();
    void VoteControlsUpdate();
    void PayCoins(int32_t amount);
    void PayGems(int32_t amount);
    void BoardIn(int32_t voteindex);
    void BoardOut();
    void VoteCounted();
    engine::Connection m_buttonStatus;
    std::vector<engine::Connection> m_voteButtons;
    // From a tap's acceptance until the vote is counted.
    bool m_voteRunning = false;
};

} // namespace game
