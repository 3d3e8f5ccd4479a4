// A session owns the process-wide state: whatever a run leaves in the game's statics is
// gone when it ends, and the next session in the same process starts as a new process.
#include "engine/core/ProcessState.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardAddAnimationScript.h"
#include "game/persistence/BinaryData.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/shell/SplashSceneScript.h"
#include "game/shell/analytics/CustomAnaltyics.h"
#include "game/shell/notifications/LocalNotificationSystem.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "support/Harness.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using game::CurrencyManagerScript;
using game::StaticVariableScript;
using runway::testing::Harness;

namespace {

constexpr const char* CoinText = "OverlayCanvas/Header/CurrencyHeader/CoinCounter/CoinText";

// Every registered static that is not at its start, with where it is declared.
std::vector<std::string> NotAtReset() {
    // Offenders are collected as text rather than counted, so a failed comparison with an empty
    // vector prints the kind and place of each static that was left behind.
    std::vector<std::string> found;
    engine::ProcessState::ForEach([&](const engine::ProcessStatic& entry) {
        if (!entry.IsAtReset()) found.push_back(std::string(entry.Kind()) + " at " + entry.Where());
    });
    return found;
}

// True only when all nine fields hold their start values. SinglePlayerCheck starts as true, the
// rest as zero or empty, so one leftover field is enough to make this false.
bool MatchStateAtDefaults() {
    return StaticVariableScript::CurrentLevel == 0 && StaticVariableScript::CurrentMode == 0 &&
           StaticVariableScript::SinglePlayerCheck && StaticVariableScript::OtherPlayerName.empty() &&
           StaticVariableScript::PlayerScore == 0 && StaticVariableScript::OtherPlayerScore == 0 &&
           StaticVariableScript::ScoreRequired == 0 && StaticVariableScript::WinReward == 0 &&
           StaticVariableScript::LoseReward == 0;
}

// Gives a reference into the current catalogue, so one helper both sets the flag and reads it.
// Call it again in each session instead of keeping the reference. The at() calls throw if the
// category or item is absent.
bool& MakeupAdUnlock() {
    return game::Catalogue::Instance().Makeup().CategoryData.at(0).CategoryItem.at(1).WatchAdItemUnlock;
}

// One kind of process-wide state: what a run leaves behind that the scene's own teardown
// does not undo, and what is left of it once the session is gone ("" for nothing).
struct Kind {
    const char* name;
    // Runs while the session is alive. The lambdas return void because ASSERT_TRUE needs that, and
    // a failed assertion leaves only the lambda, not the test that called it.
    std::function<void(Harness&)> leave;
    // Called twice, once with the session alive and once after it has been destroyed. It therefore
    // takes no Harness and may look only at process-wide state.
    std::function<std::string()> leftOver;
};

// Outlive the sessions: the answers a component forgot to release, a pointer it forgot
// to clear, the store the session bound.
engine::Connection g_forgottenAnswer;
// Only the address is compared. The store belongs to the harness, so this pointer must not be
// dereferenced once the session has ended.
const engine::IPreferences* g_boundStore = nullptr;
game::CurrencyManagerScript& StrayWallet() {
    static game::CurrencyManagerScript wallet; // made after, and gone before, the Instance it sits in
    return wallet;
}

const Kind Kinds[] = {
    {"instance", [](Harness&) { CurrencyManagerScript::Instance = &StrayWallet(); },
     [] { return CurrencyManagerScript::Instance ? "the wallet is still published" : ""; }},
    {"slot",
     [](Harness&) {
         // Keeping the connection in a global stops it from being released when the lambda
         // returns. Only the end of the session is then left to empty the slot.
         g_forgottenAnswer = game::CategoryManagerScript::GetCategoryButton.Connect([] { return nullptr; });
     },
     [] {
         if (game::CategoryManagerScript::GetCategoryButton.HasAnswer()) return "the slot still answers";
         // Both ends are checked: a slot that was emptied while its handle still claims to be
         // connected counts as a leftover too.
         return g_forgottenAnswer.Connected() ? "the connection still counts as connected" : "";
     }},
    {"stand-in slot", [](Harness&) { g_forgottenAnswer = game::slots::PlayButtonSound.Connect([] {}); },
     [] { return game::slots::PlayButtonSound.HasAnswer() ? "the stand-in still answers" : ""; }},
    {"reward hook",
     [](Harness& h) {
         ASSERT_TRUE(h.Load("MainMenu"));
         ASSERT_TRUE(CurrencyManagerScript::CoinRewardHook.HasAnswer()) << "the fly-in answers it";
         // The two hooks are held in different ways, coins by the loaded scene and gems by the
         // global connection. Either one surviving fails the case.
         g_forgottenAnswer = CurrencyManagerScript::GemsRewardHook.Connect([](std::string) {});
     },
     [] {
         return CurrencyManagerScript::CoinRewardHook.HasAnswer() ||
                        CurrencyManagerScript::GemsRewardHook.HasAnswer()
                    ? "a reward hook still answers"
                    : "";
     }},
    {"match state",
     [](Harness&) {
         // Each value differs from its default, so a reset that misses one of these fields shows
         // up in MatchStateAtDefaults.
         StaticVariableScript::CurrentLevel = 7;
         StaticVariableScript::CurrentMode = 3;
         StaticVariableScript::SinglePlayerCheck = false;
         StaticVariableScript::OtherPlayerName = "Rival";
         StaticVariableScript::PlayerScore = 40;
         StaticVariableScript::PlayDataSet(120, 300, 50);
     },
     [] { return MatchStateAtDefaults() ? "" : "the match state is not at its defaults"; }},
    {"save store binding", [](Harness& h) { g_boundStore = &h.prefs(); },
     [] {
         return &game::BinaryData::Preferences() == g_boundStore ? "the session's store is still bound" : "";
     }},
    {"service bindings",
     [](Harness& h) {
         ASSERT_TRUE(h.Load("MainMenu"));
         h.Step(1); // the analytics initialise on their first frame
     },
     [] {
         if (game::CustomAnaltyics::is_Initialize) return "the analytics stay initialised";
         return game::LocalNotificationSystem::Service() ? "the notification service stays bound" : "";
     }},
    {"log switch", [](Harness&) { game::SplashSceneScript::KeepLogOn = true; },
     [] { return game::SplashSceneScript::KeepLogOn ? "the log stays on" : ""; }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Kind's namespace.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

class EveryKind : public ::testing::TestWithParam<Kind> {};

} // namespace

TEST_P(EveryKind, IsBackAtItsStartOnceTheSessionEnds) {
    {
        // The inner block is the session: its closing brace destroys the harness, and the checks
        // below it see what is left.
        Harness h;
        GetParam().leave(h);
        // Guards against an empty pass. If leave() changed nothing, the check after the session
        // would succeed without proving any reset.
        ASSERT_NE(GetParam().leftOver(), "") << "the case leaves nothing to clear";
    }
    EXPECT_EQ(GetParam().leftOver(), "");
    // Wider than the case's own probe: ending the session must return every registered static to
    // its start, not just the one this case disturbed.
    EXPECT_EQ(NotAtReset(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ProcessState, EveryKind, ::testing::ValuesIn(Kinds), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST(ProcessState, ASecondSessionStartsCleanAfterOneEndedMidMatchWithAPopupOpen) {
    {
        Harness first;
        first.prefs().SetString("TutorialStartSaveString", "1");
        StaticVariableScript::PlayDataSet(90, 200, 40);
        StaticVariableScript::CurrentMode = 2;
        ASSERT_TRUE(first.Load("GamePlay"));
        first.Advance(1.5);
        MakeupAdUnlock() = true; // an advertisement unlock, for this match only
        ASSERT_TRUE(first.Tap("Canvas/BackButton")) << first.lastError;
        CurrencyManagerScript::CoinRewardAddAnimation(500);
        first.Advance(0.2); // the exit alert half in, coins in flight
        // These three checks prove that the session really ends with a popup, a reward animation
        // and a tutorial alive. Nothing closes them before the brace.
        ASSERT_NE(first.Find("PopupCanvas/BgPanel/AlertPopup"), nullptr);
        ASSERT_NE(game::RewardAddAnimationScript::Instance, nullptr);
        ASSERT_NE(game::GamePlayTutorialScript::Instance, nullptr);
    }
    // Checked before the second harness exists, so its start-up cannot hide something the first
    // one left.
    EXPECT_EQ(NotAtReset(), std::vector<std::string>{});

    Harness second;
    EXPECT_TRUE(MatchStateAtDefaults());
    EXPECT_FALSE(game::PopupControllerScript::Instance);
    EXPECT_FALSE(MakeupAdUnlock()) << "the catalogue is read afresh";
    ASSERT_TRUE(second.Load("MainMenu"));
    second.Advance(0.5);
    ASSERT_EQ(CurrencyManagerScript::CoinRewardHook.AnswerCount(), 1u) << "only this session's fly-in pays";
    CurrencyManagerScript::CoinRewardAddAnimation(250);
    second.Advance(5);
    // The exact sum tells the faults apart: 500 would mean that 250 was paid twice, and 750 that
    // the first session's 500 coins also landed here.
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 250) << "paid once, into this session's store";
    EXPECT_EQ(second.Get<engine::Text>(CoinText)->text, "250");
}

TEST(ProcessStateDeathTest, AnEntryThatNeedsTheControllerNamesWhatBuildsIt) {
    // The threadsafe style starts the test program again for the child and runs this test from its
    // beginning, so the harness is built anew there. The expected message is a regular expression,
    // hence the escaped brackets.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Harness h; // no scene loaded: no popup controller
    EXPECT_DEATH(game::PopupControllerScript::AlertPanelOpen("Alert", "text", false, false, 4),
                 "PopupControllerScript::Instance is used but there is none: it is created by the "
                 "\"PopupController\" node of every scene \\(scenes::BuildPopupFrame\\)");
}

TEST(ProcessStateDeathTest, ASecondSessionWhileOneRunsIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Harness first;
    // The second harness is built only in the child process. The parent keeps its single session
    // and just checks how the child died.
    EXPECT_DEATH(Harness second, "another session is still running");
}
