#pragma once
// Whole matches on the real scenes: the main menu's match popup, the gameplay scene's
// dress-up, judging and results, and back. The task counter is not in this build: the
// fixture counts its calls.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/match/MatchSlots.h"
#include "game/progression/LevelManagerScript.h"
#include "game/persistence/GameDataSave.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/PopupControllerScript.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace matchtest {

inline constexpr const char* Popups = "PopupCanvas/BgPanel/";
inline constexpr const char* LevelKey = "LevelSaveString";

// Every step of the gameplay and main-menu tutorials, saved as done: their panels and
// locks stay away.
inline const std::vector<std::string> TutorialKeys = {
    "TutorialStartSaveString",       "CategoryItemScrollSaveString",   "CategoryScrollSaveString",
    "MakeupButtonPressSaveString",   "MakeupItemSelectPressSaveString", "MakeupItemScrollSaveString",
    "MakeupCateogryScrollSaveString", "BackToDressupAreaSaveString",   "PreviewSaveString",
    "ConfirmSaveString",             "LastTutorialSaveString"};
inline const std::vector<std::string> MainMenuTutorialKeys = {"MainMenuTutorialStartSaveString",
                                                              "MatchStartTutorialStartSaveString"};

// A look of six clothing entries and three makeup entries, all free items.
inline constexpr const char* DressedLook = "wear hair 1\n"
                                           "wear top 1\n"
                                           "wear bottom 1\n"
                                           "wear shoes 1\n"
                                           "wear bag 1\n"
                                           "wear jewellery 1\n"
                                           "makeup lipstick 1\n"
                                           "makeup eyeshadow 1\n"
                                           "makeup blush 1\n";

// The match's sounds by clip name, in the order it asks for them, while this lives.
struct SoundLog {
    std::vector<std::string> clips;
    std::vector<engine::Connection> answers;
    SoundLog() {
        Listen(game::match_slots::PlayLevelCompleteSound, "LevelComplete");
        Listen(game::match_slots::PlayLevelFailedSound, "LevelFailed");
        Listen(game::match_slots::PlayCoinBlastSound, "CurrencyCoinBlastSound");
        Listen(game::match_slots::PlayRandomModeSelectSound, "RandomModeSelect");
    }
    long Count(const std::string& clip) const { return std::count(clips.begin(), clips.end(), clip); }

private:
    void Listen(engine::StaticSlot<void()>& slot, const char* clip) {
        answers.push_back(slot.Connect([this, clip] { clips.push_back(clip); }));
    }
};

class MatchFixture : public ::testing::Test {
protected:
    runway::testing::Harness h;
    game::GameDataSave save;
    int levelCompletes = 0;
    int taskCompletes = 0;
    engine::Connection levelAnswer, taskAnswer;

    void SetUp() override {
        for (const auto* keys : {&TutorialKeys, &MainMenuTutorialKeys})
            for (const std::string& key : *keys) save.SetGameDataSaveBool(key, true);
        // Counts the level advances the match asks for; the level manager does them.
        levelAnswer = game::match_slots::LevelComplete.Connect([this] { ++levelCompletes; });
        taskAnswer = game::match_slots::AddTaskLevelComplete.Connect([this] { ++taskCompletes; });
    }

    void Script(const std::string& text) {
        const std::string failure = h.Script(text);
        ASSERT_EQ(failure, "") << text;
    }
    bool Tap(const std::string& path) {
        const bool ok = h.Tap(path);
        EXPECT_TRUE(ok) << path << ": " << h.lastError;
        return ok;
    }
    std::string ActiveScene() {
        auto* scene = h.Engine().Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // Runs frames until `done` or `seconds` of game time have passed; true when done.
    template <class Done> bool AdvanceUntil(Done done, double seconds) {
        const double start = h.Engine().GetTime().unscaledTime;
        while (!done()) {
            if (h.Engine().GetTime().unscaledTime - start > seconds) return false;
            h.Step(1);
        }
        return true;
    }

    // From the world map: the level-start popup of `level` (made the saved current level)
    // and its Solo or Versus button, the match popup's search and roulette and its Start
    // button, into the dressed-up gameplay scene. The match is then played against
    // `required`, `win` and `lose` in place of the level's own content.
    // The rival's picture the versus search settled on.
    std::string rivalPicture;
    void StartMatch(bool single, int level, int required, int win, int lose) {
        game::LevelManagerScript::SetCurrentLevel(level);
        ASSERT_TRUE(h.Load("MainMenu"));
        const std::string startPopup = std::string(Popups) + "StartPopup";
        ASSERT_TRUE(AdvanceUntil([&] { return h.Find(startPopup) != nullptr; }, 5)) << "no level-start popup";
        h.Advance(0.5);
        ASSERT_TRUE(Tap(startPopup + "/InnerPanel/" + (single ? "SinglePlayerButton" : "MultiplayerButton")));
        ASSERT_EQ(game::StaticVariableScript::CurrentLevel, level);
        ASSERT_EQ(game::StaticVariableScript::SinglePlayerCheck, single);
        game::StaticVariableScript::PlayDataSet(required, win, lose);
        const std::string start = std::string(Popups) + (single ? "SingleMatchPopup/InnerPanel" : "MatchPopup/Content") +
                                  "/ModeRoulette/StartButton";
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                engine::Node* n = h.Find(start);
                return n && n->ActiveInHierarchy() && n->LocalScale().x == 1.f;
            },
            20))
            << "the Start button never settled";
        if (!single) rivalPicture = h.Get<engine::Image>(std::string(Popups) + "MatchPopup/Content/OtherPlayerImage")->sprite;
        ASSERT_TRUE(Tap(start));
        h.Advance(0.1);
        ASSERT_TRUE(h.Find("LoadingCanvas") && h.Find("LoadingCanvas")->ActiveSelf()) << "no loading screen";
        ASSERT_TRUE(AdvanceUntil([&] { return ActiveScene() == "GamePlay"; }, 5)) << ActiveScene();
        h.Advance(1.0);
    }

    // After the results popup opened: waits for the skip button, taps it and waits for the
    // main menu.
    void SkipAndReturn() {
        const std::string skip = ResultPath() + "/Content/SkipButton";
        ASSERT_TRUE(AdvanceUntil([&] { return h.Find(skip) && h.Find(skip)->ActiveInHierarchy(); }, 6));
        h.Advance(0.4);
        ASSERT_TRUE(Tap(skip));
        ASSERT_TRUE(AdvanceUntil([&] { return ActiveScene() == "MainMenu"; }, 5));
        h.Advance(0.5);
    }
    std::string ResultPath() {
        return std::string(Popups) + (game::StaticVariableScript::SinglePlayerCheck ? "SingleWinPopup" : "WinPopup");
    }
    int Coins() { return game::CurrencyManagerScript::GetCoinSave(); }
};

} // namespace matchtest
