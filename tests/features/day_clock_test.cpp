// The day clock in the real main menu: the daily reset on a new calendar date, once, and
// never on the same date or a clock moved back; the task counters it clears.
#include <gtest/gtest.h>

#include "engine/services/DateTime.h"
#include "game/features/day_clock/ServerTimeFetcher.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "support/Harness.h"

#include <functional>
#include <string>

using engine::DateTime;
using game::TaskManagerScript;

namespace {

// Puts something on each daily counter the day clock clears.
void PlayADay() {
    TaskManagerScript::SetTaskLevelComplete(4);
    TaskManagerScript::SetTaskSpinWheel(2);
    TaskManagerScript::SetTaskVote(7);
    TaskManagerScript::SetTaskCompleteCheck(0, true);
    TaskManagerScript::SetTaskCompleteCheck(9, true);
}

bool DayWasReset() {
    return TaskManagerScript::GetTaskLevelComplete() == 0 && TaskManagerScript::GetTaskSpinWheel() == 0 &&
           TaskManagerScript::GetTaskVote() == 0 &&
           TaskManagerScript::gameDataSave.GetGameDataSaveBool("TaskCompleteSaveString0") == false &&
           TaskManagerScript::gameDataSave.GetGameDataSaveBool("TaskCompleteSaveString9") == false;
}

TEST(TaskCounters, FirstReadStoresZeroAndTheResetClearsEveryFlagAndCounter) {
    runway::testing::Harness h;
    EXPECT_EQ(TaskManagerScript::GetTaskVote(), 0);
    EXPECT_EQ(h.prefs().GetString("TaskVoteSaveString"), "0");
    for (int win = 0; win < 4; ++win)
        TaskManagerScript::SetTaskLevelComplete(TaskManagerScript::GetTaskLevelComplete() + 1);
    EXPECT_EQ(TaskManagerScript::GetTaskLevelComplete(), 4); // not capped by any task's maximum
    PlayADay();
    for (int i = 0; i < 10; ++i)
        TaskManagerScript::SetTaskCompleteCheck(i, true);
    TaskManagerScript::ResetCompleteData();
    EXPECT_TRUE(DayWasReset());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(h.prefs().GetString("TaskCompleteSaveString" + std::to_string(i)), "0") << i;
}

TEST(DayClock, FirstLaunchStoresItsTimeAndResetsNothing) {
    runway::testing::Harness h;
    h.Clock().SetLocal(DateTime::FromCivil(2026, 3, 10, 23, 59));
    PlayADay(); // values from before the clock's first run stay
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_EQ(h.prefs().GetInt("FirstTimeDefaultTimeSace", 0), 1);
    EXPECT_FALSE(h.prefs().GetString("ServerTimeSave").empty());
    EXPECT_EQ(h.prefs().GetString("ServerTimeSave").front(), '-'); // a local date-time's serial form
    EXPECT_FALSE(DayWasReset());
    EXPECT_TRUE(h.log.Contains("Current Time >>>>  03/10/2026 23:59:00"));
    EXPECT_TRUE(h.log.Contains("Old Time >>>>  03/10/2026 23:59:00"));
}

struct SecondLaunch {
    const char* name;
    std::function<void(engine::ManualClock&)> between; // what the clock does between two launches
    bool reset;
};

const SecondLaunch kLaunches[] = {
    {"SameDateLater", [](engine::ManualClock& c) { c.AdvanceSeconds(30); }, false},
    {"MidnightPassed", [](engine::ManualClock& c) { c.AdvanceSeconds(120); }, true}, // 23:59 -> 00:01
    {"OneDayBack", [](engine::ManualClock& c) { c.AdvanceSeconds(-86400); }, false},
    {"AYearForward", [](engine::ManualClock& c) { c.AdvanceSeconds(365.0 * 86400); }, true},
    // The stored time is an instant, read in the new zone like now: both dates move
    // together, so a zone change alone never starts a new day.
    {"ZoneWestToEast", [](engine::ManualClock& c) { c.SetFixedOffsetMinutes(14 * 60); }, false},
    {"ZoneEastToWest", [](engine::ManualClock& c) { c.SetFixedOffsetMinutes(-12 * 60); }, false},
};

class DayClockLaunch : public ::testing::TestWithParam<SecondLaunch> {};

TEST_P(DayClockLaunch, ResetsExactlyOnANewCalendarDate) {
    runway::testing::Harness h;
    const bool fromWest = std::string(GetParam().name) == "ZoneWestToEast";
    h.Clock().SetFixedOffsetMinutes(fromWest ? -12 * 60 : 0);
    h.Clock().SetLocal(DateTime::FromCivil(2026, 3, 10, 23, 59));
    ASSERT_TRUE(h.Load("MainMenu"));
    const std::string firstStored = h.prefs().GetString("ServerTimeSave");
    PlayADay();

    GetParam().between(h.Clock());
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_EQ(DayWasReset(), GetParam().reset);
    EXPECT_EQ(h.prefs().GetString("ServerTimeSave") != firstStored, GetParam().reset);

    // A third launch on the same date resets nothing more.
    PlayADay();
    h.Clock().AdvanceSeconds(1);
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_FALSE(DayWasReset());
}

INSTANTIATE_TEST_SUITE_P(Launches, DayClockLaunch, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DayClock, AClockBackADayThenForwardAgainResetsOnTheNextDateOnly) {
    runway::testing::Harness h;
    h.Clock().SetLocal(DateTime::FromCivil(2026, 3, 10, 12, 0));
    ASSERT_TRUE(h.Load("MainMenu"));
    PlayADay();
    h.Clock().AdvanceSeconds(-86400); // back to the 9th
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Clock().AdvanceSeconds(86400); // the 10th again: the date of the last reset
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_FALSE(DayWasReset());
    h.Clock().AdvanceSeconds(86400); // the 11th
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_TRUE(DayWasReset());
}

TEST(DayClock, AnUnreadableStoredTimeStartsOverWithoutAReset) {
    runway::testing::Harness h;
    h.prefs().SetInt("FirstTimeDefaultTimeSace", 1);
    h.prefs().SetString("ServerTimeSave", "12x");
    PlayADay();
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_FALSE(DayWasReset());
    EXPECT_NE(h.prefs().GetString("ServerTimeSave"), "12x");
    h.Clock().AdvanceSeconds(86400);
    ASSERT_TRUE(h.Load("MainMenu"));
    EXPECT_TRUE(DayWasReset());
}

} // namespace
