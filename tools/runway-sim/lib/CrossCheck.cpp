/*
 * Plays whole matches in one live game session by tapping scene paths, then sets what the game
 * shows and saves against PlayLook's answer for the same look. RunCrossCheck keeps one Player and
 * one random stream for all looks and hands both to PlayOne, so the draws of a look depend on
 * those before it. Errors travel up as text: an empty string means the step worked, and the first
 * non-empty one ends the run. The chosen mode, the score and the coins are read from the game's
 * own static and saved state, so each must be read at the right moment of the match.
 */
#include "tools/runway-sim/lib/CrossCheck.h"

#include "app/lib/GameSession.h"
#include "app/lib/ScenarioRunner.h"
#include "game/ads/ADManager.h"
#include "game/ads/FullScreenADShowScript.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/match/MatchRules.h"
#include "game/match/popups/ResultPopup.h"
#include "game/persistence/GameDataSave.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/progression/LevelManagerScript.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "game/wardrobe/WardrobeRules.h"
#include "tools/runway-sim/lib/Simulator.h"

#include <functional>
#include <sstream>

namespace runway::sim {

namespace {

// Ends in a slash, so that a popup's name can be joined straight on.
constexpr const char* Popups = "PopupCanvas/BgPanel/";
constexpr const char* NoticeSubmit = "PopupCanvas/BgPanel/NoticePopup/InnerPanel/SubmitButton";
constexpr const char* AdOverlay = "DontDestroyOnLoad/ADManager/AdOverlay";
constexpr const char* AdClose = "DontDestroyOnLoad/ADManager/AdOverlay/CloseButton";

// Every tutorial step saved as done, so that no panel stands in the way.
const char* const TutorialKeys[] = {
    "TutorialStartSaveString",        "CategoryItemScrollSaveString",    "CategoryScrollSaveString",
    "MakeupButtonPressSaveString",    "MakeupItemSelectPressSaveString", "MakeupItemScrollSaveString",
    "MakeupCateogryScrollSaveString", "BackToDressupAreaSaveString",     "PreviewSaveString",
    "ConfirmSaveString",              "LastTutorialSaveString",          "MainMenuTutorialStartSaveString",
    "MatchStartTutorialStartSaveString"};

// Drives the session by path. Nodes are looked up again on each call and no pointer is kept here,
// so a scene load between two calls leaves nothing stale in this class.
class Player {
public:
    Player(const std::string& assetsDir, uint64_t seed) : m_session(Options(assetsDir, seed)) {
        // The rewarded ad multiplies a reward; full-screen ads only stand in the way, so their
        // cool-down is made longer than any check (before the pacing starts on its first frame).
        m_session.AddAdManager();
        // The ad manager must have been added first. If it or its show script is absent, the
        // cool-down is left as it is.
        if (game::ADManager::Instance && game::ADManager::Instance->FullScreenADShow)
            game::ADManager::Instance->FullScreenADShow->AdShowTime = 1e9f;
    }

    GameSession& Session() { return m_session; }

    // Runs frames until `done`; a full-screen ad that comes meanwhile is closed as soon as
    // it can be, as a player would.
    bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
        // The limit is measured in unscaled time, so it does not depend on the game's own time
        // scale.
        const double start = m_session.Engine().GetTime().unscaledTime;
        // The condition is tested before the limit and before any frame runs: one that already
        // holds costs no time, and one that comes true on the last step still counts as met.
        while (!done()) {
            if (m_session.Engine().GetTime().unscaledTime - start > seconds) return false;
            if (Active(AdClose))
                m_session.Tap(AdClose);
            else
                m_session.Step(1);
        }
        return true;
    }
    // Only waits for the overlay to go; the tapping is done by AdvanceUntil once the close button
    // is active. With no ad up it returns at once without running a frame.
    bool ClearAds() {
        return AdvanceUntil([this] { return !Active(AdOverlay); }, 8);
    }
    // A path that leads nowhere counts as inactive, so callers may ask about a popup that does not
    // exist yet.
    bool Active(const std::string& path) {
        engine::Node* node = m_session.Find(path);
        return node && node->ActiveInHierarchy();
    }
    std::string Scene() {
        auto* scene = m_session.Engine().Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // Puts the path in front of the session's reason, so that PlayOne can return the text
    // unchanged and it still tells which tap failed.
    std::string Tap(const std::string& path) {
        std::string error;
        return m_session.Tap(path, &error) ? "" : path + ": " + error;
    }
    // Each call makes a new runner, so only the session carries state from one command to the
    // next.
    std::string Script(const std::string& text) {
        ScenarioRunner runner(m_session);
        std::istringstream in(text);
        const ScenarioRunner::Result result = runner.Run(in, "look");
        return result.ok ? "" : result.message;
    }

private:
    // Static because it runs in the constructor's initialiser list, before m_session exists.
    static SessionOptions Options(const std::string& assetsDir, uint64_t seed) {
        SessionOptions options;
        options.assetsDir = assetsDir;
        options.seed = seed;
        return options;
    }
    GameSession m_session;
};

// A seeded look for the mode the game's roulette chose: most categories dressed with any
// of their items, some left as they start.
Look MakeLook(const SimContent& content, int32_t mode, SimRandom& random) {
    // The order of the draws, clothing before makeup and category by category, decides what a seed
    // gives; changing it changes every later look too.
    Look look;
    look.mode = mode;
    auto pick = [&](const SimContainer& container, std::vector<int32_t>& out) {
        // About one category in five gets -1, which leaves it as it starts. byScore serves only as
        // an item count here: the number drawn is used as a catalogue position by UnlockLook, not
        // as a rank by score.
        for (const SimCategory& category : container.categories)
            out.push_back(random.Unit() < 0.2 ? -1 : random.Range(0, int32_t(category.byScore.size())));
    };
    pick(content.modes[size_t(mode)], look.clothing);
    pick(content.makeup, look.makeup);
    return look;
}

// Saves every priced item of the look as bought, as a purchase would.
void UnlockLook(const SimContent& content, const Look& look) {
    // No price is looked at here, so an item that is free anyway gets its record written as well.
    game::GameDataSave save;
    auto unlock = [&](const SimContainer& container, const std::vector<int32_t>& items, const char* prefix,
                      int32_t mode) {
        for (size_t c = 0; c < items.size(); ++c) {
            if (items[c] < 0) continue;
            // Index c fits both lists because the simulator's categories are built in the order of
            // CategoryData.
            const auto& category = container.container->CategoryData[c];
            // The key must be made from the same parts as in the simulator's tables, including the
            // category's common flag, or the record written would belong to another item.
            save.SetGameDataSaveBool(game::wardrobe_rules::UnlockKey(prefix, mode, category.CommonCategoryCheck,
                                                                     int32_t(c), items[c]),
                                     true);
        }
    };
    unlock(content.modes[size_t(look.mode)], look.clothing, game::CatalogueLoader::ClothingKeyPrefix, look.mode);
    // Makeup is one container for all modes, so its keys are made with mode 0, as in BuildTables.
    unlock(content.makeup, look.makeup, game::CatalogueLoader::MakeupKeyPrefix, 0);
}

// One command per line, because PlayOne feeds them to the game singly. Clothing {2, -1} with
// makeup {0} gives "wear 0 2", "makeup 0 0", "preview" and "confirm"; the -1 gives no line.
std::string DressScript(const Look& look) {
    std::string script;
    for (size_t c = 0; c < look.clothing.size(); ++c)
        if (look.clothing[c] >= 0) script += "wear " + std::to_string(c) + " " + std::to_string(look.clothing[c]) + "\n";
    for (size_t c = 0; c < look.makeup.size(); ++c)
        if (look.makeup[c] >= 0) script += "makeup " + std::to_string(c) + " " + std::to_string(look.makeup[c]) + "\n";
    return script + "preview\nconfirm\n";
}

// Levels count from 0 in code and from 1 in text, and a category left alone shows as "-". Level 0,
// single, mode 1, clothing {2, -1} and makeup {0} read "level 1 single, mode 1, clothing 2 -,
// makeup 0".
std::string Describe(const Look& look, int32_t level, bool single) {
    std::string text = "level " + std::to_string(level + 1) + (single ? " single" : " versus") + ", mode " +
                       std::to_string(look.mode) + ", clothing";
    for (int32_t item : look.clothing) text += " " + (item < 0 ? std::string("-") : std::to_string(item));
    text += ", makeup";
    for (int32_t item : look.makeup) text += " " + (item < 0 ? std::string("-") : std::to_string(item));
    return text;
}

// Plays one look from the world map to the return to it; "" or what went wrong.
std::string PlayOne(Player& p, const SimContent& content, int32_t level, bool single, int32_t adSteps,
                    SimRandom& random, std::string& description) {
    game::LevelManagerScript::SetCurrentLevel(level);
    // Starting from zero makes the balance at the end equal to the payment for this one match,
    // whatever the look before it earned.
    game::CurrencyManagerScript::SetCoinSave(0);
    if (!p.Session().Load("MainMenu")) return "the main menu did not load";
    const std::string startPopup = std::string(Popups) + "StartPopup";
    if (!p.AdvanceUntil([&] { return p.Session().Find(startPopup) != nullptr; }, 5)) return "no level-start popup";
    p.Session().Advance(0.5);
    if (!p.ClearAds()) return "a full-screen ad stayed over the main menu";
    if (auto e = p.Tap(startPopup + "/InnerPanel/" + (single ? "SinglePlayerButton" : "MultiplayerButton")); !e.empty())
        return e;
    const std::string start = std::string(Popups) + (single ? "SingleMatchPopup/InnerPanel" : "MatchPopup/Content") +
                              "/ModeRoulette/StartButton";
    if (!p.AdvanceUntil(
            [&] {
                // Being active is not enough: the button counts as ready only at an x scale of
                // exactly 1, so it is not tapped while it is still being scaled. CurrentMode is
                // read only after this wait.
                engine::Node* n = p.Session().Find(start);
                return n && n->ActiveInHierarchy() && n->LocalScale().x == 1.f;
            },
            20))
        return "the match popup's Start button never settled";
    const int32_t mode = game::StaticVariableScript::CurrentMode;
    // Must come before MakeLook and UnlockLook, which index the modes with this number without a
    // check of their own.
    if (mode < 0 || size_t(mode) >= content.modes.size()) return "the roulette chose mode " + std::to_string(mode);
    const Look look = MakeLook(content, mode, random);
    // Set as soon as the look is known, so that a later failure names the items. Until then the
    // caller's plain "level N" stands.
    description = Describe(look, level, single);
    // Done before Start is tapped, so that the records are already saved when the gameplay scene
    // loads.
    UnlockLook(content, look);
    if (auto e = p.Tap(start); !e.empty()) return e;
    if (!p.AdvanceUntil([&] { return p.Scene() == "GamePlay"; }, 6)) return "the gameplay scene did not load";
    p.Session().Advance(1.0);
    if (!p.ClearAds()) return "a full-screen ad stayed over the dress-up";
    // One command at a time, so that a full-screen ad that comes meanwhile is closed first.
    std::istringstream lines(DressScript(look));
    for (std::string line; std::getline(lines, line);) {
        if (!p.ClearAds()) return "a full-screen ad stayed over the dress-up";
        if (auto e = p.Script(line); !e.empty()) return e;
    }
    // A thin look gets the notice first; the player submits it as it is.
    p.Session().Advance(0.6);
    if (p.Active(NoticeSubmit))
        if (auto e = p.Tap(NoticeSubmit); !e.empty()) return e;

    const std::string resultPath = std::string(Popups) + (single ? "SingleWinPopup" : "WinPopup");
    if (!p.AdvanceUntil([&] { return p.Session().Find(resultPath) != nullptr; }, 60)) return "no results popup";
    auto* popup = p.Session().Find(resultPath)->GetComponent<game::ResultPopup>();
    // The outcome is taken from what the popup shows the player, by the victory object's own
    // active flag, and not worked out from the scores.
    const bool won = popup && popup->VictoryObject->ActiveSelf();
    const int32_t score = game::StaticVariableScript::PlayerScore;

    // The simulator gets the same look, level, match kind and ad steps. The score is compared
    // before the outcome, since a wrong score could by itself explain a wrong result.
    const MatchOutcome expected = PlayLook(content, look, level, single, adSteps);
    if (score != expected.score)
        return "score: the game counted " + std::to_string(score) + ", the simulator " + std::to_string(expected.score);
    if (won != expected.won)
        return std::string("outcome: the game shows a ") + (won ? "win" : "loss") + ", the simulator a " +
               (expected.won ? "win" : "loss") + " (target " + std::to_string(expected.target) + ")";

    if (adSteps > 0) {
        // The highlight moves one cell per step and each step changes where it is or
        // where it goes: count the changes from the bar's start, then press at once.
        game::match_rules::MultiplierCursor seen;
        int32_t steps = 0;
        if (!p.AdvanceUntil(
                [&] {
                    // A change of cell or of direction counts as one step. With adSteps 2, the
                    // first frame that differs from the starting cursor makes 1 and the next
                    // change makes 2; the wait then ends without another frame, so the tap lands
                    // on that cell.
                    if (popup->MultiplerCounter != seen.counter || popup->FarwordCheck != seen.forward) {
                        seen = {popup->MultiplerCounter, popup->FarwordCheck};
                        ++steps;
                    }
                    return steps >= adSteps;
                },
                30))
            return "the multiplier never took " + std::to_string(adSteps) + " steps";
        if (auto e = p.Tap(resultPath + "/Content/RewardedButton"); !e.empty()) return e;
        if (!p.Active(AdOverlay)) return "no rewarded ad came";
        // The ad has to run past its reward time before it is closed, as the payment compared
        // below is the multiplied one. The extra 0.2 seconds keeps the close off the exact
        // boundary.
        p.Session().Advance(p.Session().Options().ads.rewardSeconds + 0.2);
        if (auto e = p.Tap(AdClose); !e.empty()) return e;
    } else {
        const std::string skip = resultPath + "/Content/SkipButton";
        // The button is not there from the start, so its activity is awaited and not just its
        // existence.
        if (!p.AdvanceUntil([&] { return p.Active(skip); }, 7)) return "no skip button";
        p.Session().Advance(0.4);
        if (auto e = p.Tap(skip); !e.empty()) return e;
    }
    if (!p.AdvanceUntil([&] { return p.Scene() == "MainMenu"; }, 6)) return "no way back to the main menu";
    p.Session().Advance(0.5);
    if (!p.ClearAds()) return "a full-screen ad stayed over the main menu";
    // Read only once the main menu is back, when the popup has been left and the payment made.
    const int32_t coins = game::CurrencyManagerScript::GetCoinSave();
    if (coins != expected.paid)
        return "coins paid: the game paid " + std::to_string(coins) + ", the simulator " + std::to_string(expected.paid);
    // Reached only when score, outcome and coins all agree, so the progress line alone carries
    // these figures; a failure shows the look without them.
    description += "; score " + std::to_string(score) + " against " + std::to_string(expected.target) + ", " +
                   (won ? "won" : "lost") + ", paid " + std::to_string(coins) +
                   (adSteps > 0 ? " after the ad at step " + std::to_string(adSteps) : "");
    return "";
}

} // namespace

CrossCheckResult RunCrossCheck(const SimContent& content, const std::string& assetsDir, int looks, uint64_t seed,
                               std::ostream* progress) {
    CrossCheckResult result;
    // Both lists are drawn from or indexed below, so neither may be empty.
    if (content.levels.empty() || content.modes.empty()) return {false, 0, "no levels or no clothing modes"};
    Player player(assetsDir, seed);
    game::GameDataSave save;
    for (const char* key : TutorialKeys) save.SetGameDataSaveBool(key, true);
    // The same seed starts the game session and this generator, but the two are separate: draws
    // made here do not come from the session.
    SimRandom random(seed);
    const int32_t cycle = game::match_rules::MultiplierCycleSteps(int32_t(content.multipliers.size()));
    for (int i = 0; i < looks; ++i) {
        // Single player and versus alternate, and the ad comes at every third look, so the pattern
        // repeats after six: index 2 is single with an ad and index 5 versus with an ad. Both
        // kinds therefore meet the ad once six looks are asked for.
        const bool single = i % 2 == 0;
        const int32_t level = random.Range(0, int32_t(content.levels.size()));
        // Every third look multiplies its reward with the rewarded ad; the others skip.
        const int32_t adSteps = i % 3 == 2 ? random.Range(1, cycle + 1) : 0;
        std::string description = "level " + std::to_string(level + 1);
        const std::string difference = PlayOne(player, content, level, single, adSteps, random, description);
        if (!difference.empty()) {
            // The look that differs is not counted. If the third one fails, looks stays 2 while
            // the message says "look 3".
            result.ok = false;
            result.message = "look " + std::to_string(i + 1) + " (" + description + "): " + difference;
            return result;
        }
        ++result.looks;
        if (progress) *progress << "cross-check look " << i + 1 << " agrees: " << description << "\n";
    }
    return result;
}

} // namespace runway::sim
