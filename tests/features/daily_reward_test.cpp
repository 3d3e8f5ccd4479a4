// The daily reward in the real main menu: a claim pays once, the wait, the next day, the
// wrap, a missed day; and the device clock moved back, forward, across zones and a
// daylight-saving change never pays twice nor locks the calendar.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Text.h"
#include "game/features/daily_reward/DailyRewardScript.h"

#include <functional>
#include <string>

using engine::DateTime;
using game::DailyRewardScript;
using namespace featuretest;

namespace {

constexpr const char* MainButton = "Canvas/OtherButtons/LeftButtons/DailyRewardButtonGroup/DailyRewardButton";
constexpr const char* MainLabel = "Canvas/OtherButtons/LeftButtons/DailyRewardButtonGroup/Label";
const std::string Popup = std::string(Popups) + "DailyRewardPopup/InnerPanel/";
constexpr double Wait = 86400; // the shipped calendar's wait
// The shipped calendar: day 1 pays 100 coins, day 2 150 coins, day 7 500 coins and 20 gems.
constexpr int Day1Coins = 100, Day2Coins = 150;

struct Menu : runway::testing::Harness {
    bool Launch() {
        if (!OpenMenu(*this)) return false;
        return true;
    }
    bool Ready() { return Find(std::string(MainButton) + "/Hint")->ActiveSelf(); }
    int Day() { return prefs().GetString("DailyRewardCount").empty() ? 0 : DailyRewardScript::Instance->gameDataSave.GetGameDataSaveInt("DailyRewardCount"); }
    // Opens the calendar and taps `button` ("ClaimButton", "WatchAdButton"); lets the
    // reward presentation and the fly-in finish.
    bool Claim(const std::string& button = "ClaimButton") {
        if (!Tap(MainButton)) return false;
        Advance(0.6);
        if (!Tap(Popup + "ClaimButtons/" + button)) return false;
        Advance(8);
        return true;
    }
    float Left() { return DailyRewardScript::Instance->tempTimeValue; }
};

TEST(DailyReward, FirstRunClaimPaysOnceThenCountsDown) {
    Menu h;
    h.Clock().SetLocal(DateTime::FromCivil(2026, 5, 1, 9, 0));
    ASSERT_TRUE(h.Launch());
    EXPECT_TRUE(h.Ready());
    EXPECT_EQ(h.Get<engine::Text>(MainLabel)->text, "Reward");

    ASSERT_TRUE(h.Claim()) << h.lastError;
    EXPECT_EQ(Coins(), Day1Coins);
    EXPECT_EQ(h.prefs().GetString("DailyRewardCollect0"), "1");
    EXPECT_FALSE(h.Ready());
    EXPECT_EQ(h.Get<engine::Text>(Popup + "TimerText")->text.substr(0, 11), "23H : 59M :");
    EXPECT_EQ(h.Get<engine::Text>(MainLabel)->text.substr(0, 9), "23 : 59 :");
    EXPECT_FALSE(h.Find(Popup + "ClaimButtons")->ActiveSelf());

    // Nothing more for the same day, whatever asks.
    DailyRewardScript::Instance->ClaimReward(2);
    h.Advance(8);
    EXPECT_EQ(Coins(), Day1Coins);
}

TEST(DailyReward, NextDayIsClaimableExactlyWhenTheWaitEnds) {
    Menu h;
    ASSERT_TRUE(h.Launch());
    ASSERT_TRUE(h.Claim());
    // Back after the wait less two seconds: still counting, day 1 still current.
    h.Clock().AdvanceSeconds(Wait - 8 - 2 - MenuSettle);
    ASSERT_TRUE(h.Launch());
    EXPECT_FALSE(h.Ready());
    const float left = h.Left(); // what the launch left of the two seconds
    ASSERT_GT(left, 0.5f);
    ASSERT_LT(left, 5.f);
    EXPECT_EQ(h.Get<engine::Text>(MainLabel)->text.substr(0, 10), "00 : 00 : ");
    h.Advance(left - 0.2);
    EXPECT_FALSE(h.Ready());
    h.Advance(0.4);
    EXPECT_TRUE(h.Ready());
    EXPECT_EQ(h.Day(), 1);
    ASSERT_TRUE(h.Claim());
    EXPECT_EQ(Coins(), Day1Coins + Day2Coins);
}

TEST(DailyReward, AMissedDayWaitsAndTheCalendarWrapsAfterTheLastDay) {
    Menu h;
    ASSERT_TRUE(h.Launch());
    ASSERT_TRUE(h.Claim());
    h.Clock().AdvanceSeconds(3 * Wait); // three days away: one day further, not three
    ASSERT_TRUE(h.Launch());
    EXPECT_TRUE(h.Ready());
    EXPECT_EQ(h.Day(), 1);

    // The last day claimed: its wait over, the cycle starts again.
    for (int d = 0; d < 7; ++d)
        h.prefs().SetString("DailyRewardCollect" + std::to_string(d), "1");
    h.prefs().SetString("DailyRewardCount", "110"); // 6
    ASSERT_TRUE(h.Launch());
    EXPECT_EQ(h.Day(), 0);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(h.prefs().GetString("DailyRewardCollect" + std::to_string(d)), "0") << d;
    EXPECT_TRUE(h.Ready());
}

TEST(DailyReward, TheAdvertisementClaimPaysDoubleOnlyForAWatchedAdvertisement) {
    Menu h;
    ASSERT_TRUE(h.Launch());
    {
        // No ad manager: the press pays nothing and the day stays claimable.
        ASSERT_TRUE(h.Claim("WatchAdButton"));
        EXPECT_EQ(Coins(), 0);
        EXPECT_TRUE(h.Ready());
    }
    AdService ads(h);
    ASSERT_TRUE(h.Tap(Popup + "ClaimButtons/WatchAdButton"));
    ASSERT_TRUE(ads.CloseEarly());
    h.Advance(8);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(h.Ready());
    ASSERT_TRUE(h.Tap(Popup + "ClaimButtons/WatchAdButton"));
    ASSERT_TRUE(ads.Watch());
    h.Advance(8);
    EXPECT_EQ(Coins(), 2 * Day1Coins);
    EXPECT_EQ(ads.Rewards(), 1);
}

// After a claim, the device clock does something and the game is launched again.
struct ClockCase {
    const char* name;
    const char* zone; // the zone of the claim ("" for UTC)
    std::function<void(engine::ManualClock&)> move;
    bool readyAtLaunch;
    double leftAtLaunch; // seconds of the wait left when not ready
};

const ClockCase kClockCases[] = {
    {"BackAnHour", "", [](engine::ManualClock& c) { c.AdvanceSeconds(-3600); }, false, Wait},
    {"BackAWeek", "", [](engine::ManualClock& c) { c.AdvanceSeconds(-7 * Wait); }, false, Wait},
    {"ForwardAYear", "", [](engine::ManualClock& c) { c.AdvanceSeconds(365 * Wait); }, true, 0},
    {"ZoneEastToWest", "+14", [](engine::ManualClock& c) {
         c.SetFixedOffsetMinutes(-12 * 60);
         c.AdvanceSeconds(3600);
     }, false, Wait - 3600 - 8},
    // 23 real hours across the spring change look like 24 on the wall clock.
    {"SpringForward", "Europe/Berlin", [](engine::ManualClock& c) { c.AdvanceSeconds(23 * 3600); }, false,
     3600 - 8},
};

class DailyRewardClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(DailyRewardClock, OneClaimPerWaitAndNeverALongerWait) {
    const ClockCase& c = GetParam();
    Menu h;
    if (std::string(c.zone) == "+14") h.Clock().SetFixedOffsetMinutes(14 * 60);
    else if (*c.zone) h.Clock().SetZone(c.zone);
    h.Clock().SetLocal(DateTime::FromCivil(2026, 3, 28, 12, 0));
    ASSERT_TRUE(h.Launch());
    ASSERT_TRUE(h.Claim());
    c.move(h.Clock());
    ASSERT_TRUE(h.Launch());
    EXPECT_EQ(h.Ready(), c.readyAtLaunch);
    if (!c.readyAtLaunch) {
        EXPECT_NEAR(h.Left(), c.leftAtLaunch - MenuSettle, 1.0);
    }
    EXPECT_LE(h.Left(), Wait);

    // Whatever happened, the next claim comes after at most one wait, and pays one day.
    if (!c.readyAtLaunch) {
        h.Clock().AdvanceSeconds(h.Left() + 1);
        ASSERT_TRUE(h.Launch());
        EXPECT_TRUE(h.Ready());
    }
    ASSERT_TRUE(h.Claim());
    EXPECT_EQ(Coins(), Day1Coins + Day2Coins);
    ASSERT_TRUE(h.Launch()); // launching again at once offers nothing more
    EXPECT_FALSE(h.Ready());
    EXPECT_EQ(h.Day(), 1);
}

INSTANTIATE_TEST_SUITE_P(Clock, DailyRewardClock, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
