#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/services/DateTime.h"
#include "game/economy/EconomySlots.h"
#include "game/features/daily_reward/DailyRewardData.h"
#include "game/persistence/GameDataSave.h"
#include "game/ui/PopupInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The daily reward: a calendar of days claimed one after another, with a fixed wait
// between a claim and the next day. Days advance only by claiming (a missed day waits);
// after the last day the calendar starts again at day one. One per main menu.
//
// The wait is measured as real time since the last claim, so a time-zone or
// daylight-saving change neither shortens nor lengthens it. A device clock moved back
// never makes the wait longer than TimeInSecond (the claim time is taken as now), and a
// day not yet claimed whose wait has ended stays claimable whatever the clock does. Each
// day pays once: a claim of a day already claimed is ignored.
class DailyRewardScript : public engine::Component {
public:
    static inline engine::StaticInstance<DailyRewardScript> Instance{
        "the \"DailyReward\" node of MainMenu (BuildDailyReward)"};

    // --- signal slots (static) ---
    using dailyrewardpanelopen = engine::Signal<void()>;
    using dailyrewardtimertextupdate = engine::Signal<void(std::string timewithoutsign, std::string timewithsign)>;
    using buttonstatusupdate = engine::Signal<void(bool status)>;
    static inline engine::StaticSlot<dailyrewardpanelopen> DailyRewardPanelOpen;
    static inline engine::StaticSlot<dailyrewardtimertextupdate> DailyRewardTimerTextUpdate;
    // True when a reward is ready.
    static inline engine::StaticSlot<buttonstatusupdate> ButtonStatusUpdate;
    // The reward popup hides (false) and shows again (true) the day buttons' reward icons.
    // The same slot the reward presentation calls.
    static inline auto& ButtonIconDisable = economy_slots::ButtonIconDisable;

    // --- scene values ---
    // Day-button backgrounds (sprite names) by BgSpriteIndex: claimed, current, future days.
    std::vector<std::string> CollectSprite, CurrentSprite, NextSprite;
    engine::Color DefaultTextColor = engine::Color::White();
    engine::Color RewardClaimTextColor = engine::Color::White();
    std::vector<DailyRewardData> dailyRewardData;
    int32_t Multiplier = 2;
    // Seconds between a claim and the next day.
    float TimeInSecond = 10;

    // --- state ---
    GameDataSave gameDataSave;
    bool timerIsRunning = false;
    // Seconds left of the wait.
    float tempTimeValue = 0;
    // The local time of the last elapsed-time measurement.
    engine::DateTime currentdate;
    // Supplied by the open popup; empty while it is closed.
    DailyRewardButtonLookup GetDailyRewardButton;

    static constexpr int DailyRewardLayer = 6;

    void ClaimReward(int32_t multiplier);
    void RewardReadyFunction();
    void DailyRewardPanelOpenFunction();
    void PanelDataNullFunction();
    void DailyRewardDataSet(DailyRewardButtonLookup getdailyrewardbutton);
    void DisplayTime(float timeToDisplay);
    // Whole seconds from the last claim to now (real time).
    int64_t checkdate();
    void savedate();

    static std::string DailyRewardCount() { return "DailyRewardCount"; }
    static std::string DailyRewardCollect() { return "DailyRewardCollect"; }
    static std::string DailyRewardTimeSave() { return "DailyRewardTimeSave"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    int32_t CurrentDay();
    bool DayCollected(int32_t day);
    // The wait left from the saved claim time (start-up and resume).
    float RemainingWait();
    engine::Connection m_panelOpen;
};

} // namespace game
