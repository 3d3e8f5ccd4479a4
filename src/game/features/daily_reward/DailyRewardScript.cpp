/*
 * Runs the cycle of claim, wait and next day. The saved data holds the current day, a collected
 * flag per day and the last claim time; tempTimeValue and timerIsRunning hold the running wait.
 * ClaimReward starts the wait, FixedUpdate counts it down, and RewardReadyFunction then moves to
 * the next day. Start and resume work out the remaining wait from the saved time instead. Changes
 * reach the interface through static slots and the open popup's button lookup.
 */
#include "game/features/daily_reward/DailyRewardScript.h"

#include "engine/core/Engine.h"
#include "game/economy/RewardControllerManager.h"
#include "game/features/FeatureServices.h"
#include "game/features/TimeFormatScript.h"
#include "game/features/daily_reward/DailyRewardButtonScript.h"
#include "game/persistence/SaveTransaction.h"
#include "game/ui/PopupControllerScript.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* ReadyText = "Reward";
} // namespace

void DailyRewardScript::Awake() {
    Instance = this;
}

void DailyRewardScript::OnDestroy() {
    // Clears the pointer only if it is still this object, since a newer one may have registered
    // itself in Awake.
    if (Instance == this) Instance = nullptr;
}

void DailyRewardScript::OnEnable() {
    m_panelOpen = DailyRewardPanelOpen.Connect([this] { DailyRewardPanelOpenFunction(); });
}

void DailyRewardScript::OnDisable() {
    m_panelOpen.Release();
}

int32_t DailyRewardScript::CurrentDay() {
    return gameDataSave.GetGameDataSaveInt("DailyRewardCount");
}

bool DailyRewardScript::DayCollected(int32_t day) {
    return gameDataSave.GetGameDataSaveBool("DailyRewardCollect" + std::to_string(day));
}

void DailyRewardScript::Start() {
    DailyRewardTimerTextUpdate(ReadyText, ReadyText);
    tempTimeValue = 0;
    if (CurrentDay() <= 0 && !DayCollected(0)) {
        // First run or a new cycle: ready on the first fixed step.
        timerIsRunning = true;
        DisplayTime(0);
        return;
    }
    tempTimeValue = RemainingWait();
    RewardReadyFunction();
    DisplayTime(tempTimeValue);
}

void DailyRewardScript::OnApplicationPause(bool paused) {
    if (paused || !timerIsRunning) return;
    // Replaces the countdown with real time spent away. If the wait ended meanwhile, the day
    // advances here and timerIsRunning stays true, so the next fixed step stops the timer and
    // repaints the tiles; the day is uncollected by then and does not advance twice.
    tempTimeValue = RemainingWait();
    RewardReadyFunction();
}

float DailyRewardScript::RemainingWait() {
    // The current day is advanced to only once the wait after the previous claim is over,
    // so while it is unclaimed it is ready, whatever the clock says now.
    if (!DayCollected(CurrentDay())) return 0;
    int64_t elapsed = checkdate();
    if (elapsed < 0) {
        // The clock went back past the claim: count the wait from now, never longer.
        savedate();
        elapsed = 0;
    }
    // Can be negative: with a wait of 10, 4 elapsed seconds leave 6 and 25 leave -15. Callers test
    // for > 0, so a negative value counts as ready.
    return TimeInSecond - float(elapsed);
}

int64_t DailyRewardScript::checkdate() {
    engine::IClock& clock = GetEngine().Clock();
    currentdate = clock.Now();
    const engine::DateTime claimed = gameDataSave.GetGameDataSaveDateTime("DailyRewardTimeSave");
    // Measured between instants: a zone or daylight-saving change moves no time.
    const double seconds = clock.UtcNow().SecondsSince(clock.ToUtc(claimed));
    // Truncates toward zero, so 9.8 becomes 9, and a clock less than a second behind the claim
    // gives 0 rather than a negative result.
    return int64_t(std::trunc(seconds));
}

void DailyRewardScript::savedate() {
    gameDataSave.SetGameDataSaveDateTime("DailyRewardTimeSave", GetEngine().Clock().Now());
}

void DailyRewardScript::RewardReadyFunction() {
    if (tempTimeValue > 0) {
        timerIsRunning = true;
        return;
    }
    const int32_t c = CurrentDay();
    if (DayCollected(c)) {
        SaveTransaction transaction; // the new day and a cleared cycle together
        // With seven days, day 2 moves on to 3, while day 6 fails 7 < 7 and restarts at 0. The
        // flags must be cleared then, or day 0 would still count as collected.
        if (c + 1 < int32_t(dailyRewardData.size())) {
            gameDataSave.SetGameDataSaveInt("DailyRewardCount", c + 1);
        } else {
            gameDataSave.SetGameDataSaveInt("DailyRewardCount", 0);
            for (size_t d = 0; d < dailyRewardData.size(); ++d)
                gameDataSave.SetGameDataSaveBool("DailyRewardCollect" + std::to_string(d), false);
        }
    }
    ButtonStatusUpdate(true);
}

void DailyRewardScript::FixedUpdate() {
    if (!timerIsRunning) return;
    if (tempTimeValue > 0) {
        // The last step may go below zero; DisplayTime shows that as ready, and the next step
        // resets it to 0.
        tempTimeValue -= engine::Time::fixedDeltaTime;
    } else {
        tempTimeValue = 0;
        timerIsRunning = false;
        RewardReadyFunction();
        // Repaints the tiles for the new day; with the popup closed the lookup is empty and the
        // call returns at once.
        DailyRewardDataSet(GetDailyRewardButton);
    }
    DisplayTime(tempTimeValue);
}

void DailyRewardScript::DisplayTime(float timeToDisplay) {
    if (timeToDisplay <= 0) DailyRewardTimerTextUpdate(ReadyText, ReadyText);
    else
        DailyRewardTimerTextUpdate(TimeFormatScript::TimeHourWithOutAlphabetsStrinf(timeToDisplay),
                                   TimeFormatScript::TimeHourString(timeToDisplay));
}

void DailyRewardScript::DailyRewardPanelOpenFunction() {
    engine::Ref<DailyRewardScript> self(this);
    PopupControllerScript::DailyRewardShowPanelOpen(
        !(tempTimeValue > 0), Multiplier, DailyRewardLayer,
        [self](DailyRewardButtonLookup lookup) {
            if (DailyRewardScript* s = self.Get()) s->DailyRewardDataSet(std::move(lookup));
        },
        [self] {
            if (DailyRewardScript* s = self.Get()) s->PanelDataNullFunction();
        });
}

void DailyRewardScript::PanelDataNullFunction() {
    GetDailyRewardButton = nullptr;
}

void DailyRewardScript::DailyRewardDataSet(DailyRewardButtonLookup getdailyrewardbutton) {
    if (!getdailyrewardbutton) return;
    GetDailyRewardButton = getdailyrewardbutton;
    const int32_t c = CurrentDay();
    const bool currentClaimed = DayCollected(c);
    // An index outside the array gives an empty name instead of reading past its end.
    auto sprite = [](const std::vector<std::string>& sprites, int32_t index) {
        return index >= 0 && size_t(index) < sprites.size() ? sprites[size_t(index)] : std::string();
    };
    for (int32_t d = 0; d < int32_t(dailyRewardData.size()); ++d) {
        DailyRewardButtonScript* button = getdailyrewardbutton(d);
        if (!button) continue;
        const DailyRewardData& day = dailyRewardData[size_t(d)];
        // If day 2 is current and unclaimed, days 0 and 1 are ticked, day 2 gets particles and
        // later days neither. Once claimed, day 2 keeps the current background but swaps its
        // particles for the tick until the wait ends.
        if (d == c)
            button->SetData(sprite(CurrentSprite, day.BgSpriteIndex), d, day.rewardData, !currentClaimed, true,
                            DefaultTextColor, currentClaimed);
        else if (d < c)
            button->SetData(sprite(CollectSprite, day.BgSpriteIndex), d, day.rewardData, false, false,
                            RewardClaimTextColor, true);
        else
            button->SetData(sprite(NextSprite, day.BgSpriteIndex), d, day.rewardData, false, true,
                            DefaultTextColor, false);
    }
}

void DailyRewardScript::ClaimReward(int32_t multiplier) {
    const int32_t c = CurrentDay();
    // A second claim of the same day (a late advertisement reward after a plain claim, a
    // claim before the wait is over) pays nothing.
    if (c < 0 || size_t(c) >= dailyRewardData.size() || DayCollected(c) || tempTimeValue > 0) return;
    // Lives until the function returns, so savedate() further down is covered as well.
    SaveTransaction transaction; // the claimed flag, the claim time and the grants together
    gameDataSave.SetGameDataSaveBool("DailyRewardCollect" + std::to_string(c), true);
    if (GetDailyRewardButton)
        if (DailyRewardButtonScript* button = GetDailyRewardButton(c)) button->SetData(false, false, true);
    ButtonStatusUpdate(false);
    features::SendDesignEvent("daily_reward_claim_" + std::to_string(c));
    // The multiplier is applied here: a reward of 50 claimed with 2 is passed on as 100, together
    // with its grant callback.
    std::vector<ShowReward> rewards;
    for (const RewardData& reward : dailyRewardData[size_t(c)].rewardData)
        rewards.emplace_back(reward.Reward * multiplier, reward.RewardIcon, reward.RewardCallBack);
    RewardControllerManager::RewardShow(std::move(rewards));
    timerIsRunning = true;
    // The saved day is not advanced yet; it stays on the collected day until RewardReadyFunction
    // runs after the wait.
    tempTimeValue = TimeInSecond;
    savedate();
    features::PlayClip(&SoundManagerScript::DailyRewardClaim);
}

} // namespace game
