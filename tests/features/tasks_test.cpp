// The daily tasks in the real main menu: rows filled in list order without repeats, the
// claims and the skip, the replacement row, and the daily reset.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/tasks/TaskButtonScript.h"
#include "game/features/tasks/TaskManagerScript.h"

#include <string>

using game::TaskButtonScript;
using game::TaskManagerScript;
using namespace featuretest;

namespace {

const std::string Rows = std::string(Popups) + "TaskPopup/InnerPanel/";
// The shipped list: 0 win 1 (50 coins), 1 wheel 1 (40), 2 vote 3 (60), 3 win 3 (5 gems),
// 4 vote 10 (5 gems), 5 wheel 3 (150).

struct Tasks : runway::testing::Harness {
    bool Open() {
        if (!OpenMenu(*this)) return false;
        if (!Tap("OverlayCanvas/BottomBar/TasksTab")) return false;
        Advance(1);
        return Row(0) != nullptr;
    }
    TaskButtonScript* Row(int i) { return Get<TaskButtonScript>(Rows + "Task" + std::to_string(i)); }
    bool TapRow(int i, const std::string& button) { return Tap(Rows + "Task" + std::to_string(i) + "/" + button); }
    std::string Shown() {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += (Row(i)->GetNode()->ActiveSelf() ? std::to_string(Row(i)->TaskIndex) : "-") + (i < 2 ? "," : "");
        return s;
    }
};

TEST(DailyTasks, RowsShowTheFirstOpenTasksAndTheirProgress) {
    Tasks h;
    // Raised by their events with the popup never opened: two wins, one vote.
    TaskManagerScript::SetTaskLevelComplete(TaskManagerScript::GetTaskLevelComplete() + 1);
    TaskManagerScript::SetTaskLevelComplete(TaskManagerScript::GetTaskLevelComplete() + 1);
    TaskManagerScript::SetTaskVote(TaskManagerScript::GetTaskVote() + 1);
    TaskManagerScript::SetTaskCompleteCheck(1, true); // done earlier today
    ASSERT_TRUE(h.Open());
    EXPECT_EQ(h.Shown(), "0,2,3");
    // Two wins against a maximum of one: a full bar and the claims offered.
    EXPECT_FLOAT_EQ(h.Row(0)->FillerBar->fillAmount, 1.f);
    EXPECT_TRUE(h.Row(0)->RewardClaimButton->interactable);
    EXPECT_TRUE(h.Row(0)->WatchAdButton->ActiveSelf());
    EXPECT_NEAR(h.Row(1)->FillerBar->fillAmount, 1.f / 3, 1e-6);
    EXPECT_FALSE(h.Row(1)->RewardClaimButton->interactable);
    EXPECT_FALSE(h.Row(1)->WatchAdButton->ActiveSelf());
    EXPECT_NEAR(h.Row(2)->FillerBar->fillAmount, 2.f / 3, 1e-6);
    EXPECT_EQ(h.Row(0)->DescriptionText->text, "Win 1 match");
    EXPECT_EQ(h.Row(0)->RewardText->text, "50");
    EXPECT_EQ(h.Row(0)->MultiplierText->text, "2X");
    EXPECT_EQ(h.Row(2)->RewardImage->sprite, "ui/gem");
}

TEST(DailyTasks, APlainClaimPaysOnceAndTheNextTaskTakesTheRow) {
    Tasks h;
    TaskManagerScript::SetTaskLevelComplete(1);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.TapRow(0, "ClaimButton"));
    h.Step(1);
    h.TapRow(0, "ClaimButton"); // a second tap while the row shrinks
    h.Advance(4);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(h.prefs().GetString("TaskCompleteSaveString0"), "1");
    EXPECT_EQ(h.Shown(), "3,1,2");
    EXPECT_EQ(h.Row(0)->GetNode()->LocalScale().x, 1.f);
}

TEST(DailyTasks, TheAdvertisementClaimPaysTheMultipliedRewardOnlyWhenWatched) {
    Tasks h;
    TaskManagerScript::SetTaskLevelComplete(1);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.TapRow(0, "WatchAdButton"));
    h.Advance(2);
    EXPECT_EQ(Coins(), 0); // no ad manager: nothing, the task stays
    EXPECT_EQ(h.Shown(), "0,1,2");
    AdService ads(h);
    ASSERT_TRUE(h.TapRow(0, "WatchAdButton"));
    ASSERT_TRUE(ads.Watch());
    h.Advance(4);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(h.Shown(), "3,1,2");
}

TEST(DailyTasks, SkippingGrantsNothingAndRowsEmptyWhenTheListRunsOut) {
    Tasks h;
    ASSERT_TRUE(h.Open());
    AdService ads(h);
    ASSERT_TRUE(h.TapRow(1, "SkipButton")); // unfinished: skipped all the same
    ASSERT_TRUE(ads.Watch());
    h.Advance(1);
    EXPECT_EQ(h.Shown(), "0,3,2");
    for (int i = 0; i < 3; ++i) { // skip everything left
        ASSERT_TRUE(h.TapRow(0, "SkipButton"));
        ASSERT_TRUE(ads.Watch());
        h.Advance(1);
    }
    EXPECT_EQ(h.Shown(), "-,3,2");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 0);
}

TEST(DailyTasks, ANewDateOpensEveryTaskAgainAndTheSameDateDoesNot) {
    Tasks h;
    h.Clock().SetLocal(engine::DateTime::FromCivil(2026, 7, 1, 20, 0));
    TaskManagerScript::SetTaskLevelComplete(1);
    ASSERT_TRUE(h.Open());
    ASSERT_TRUE(h.TapRow(0, "ClaimButton"));
    h.Advance(2);
    h.Clock().AdvanceSeconds(3600); // 21:00 the same day
    ASSERT_TRUE(h.Open());
    EXPECT_EQ(h.Shown(), "1,2,3");
    EXPECT_EQ(TaskManagerScript::GetTaskLevelComplete(), 1);
    h.Clock().AdvanceSeconds(4 * 3600); // 01:00 the next day
    ASSERT_TRUE(h.Open());
    EXPECT_EQ(h.Shown(), "0,1,2");
    EXPECT_EQ(TaskManagerScript::GetTaskLevelComplete(), 0);
    EXPECT_FALSE(h.Row(0)->RewardClaimButton->interactable);
}

} // namespace
