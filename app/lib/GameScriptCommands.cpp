/*
 * Adds the script commands that act on the running game: dragging, printing the node tree,
 * changing the test ads and granting rewards, then the match and feature commands. Handlers get
 * their arguments as text, validate them, and act through the session or the game's own static
 * entry points. An empty result means success and other text is the error.
 */
#include "app/lib/GameScriptCommands.h"

#include <charconv>
#include <cstdio>

#include "app/lib/FeatureScriptCommands.h"
#include "app/lib/MatchScriptCommands.h"
#include "app/lib/NodeDump.h"
#include "app/lib/ScenarioRunner.h"
#include "game/ads/ADManager.h"
#include "game/ads/ADManagerBuilder.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardControllerManager.h"
#include "game/economy/ShowReward.h"
#include "services/ads/LocalAdNetwork.h"

namespace runway {

// Several handlers keep a reference to the session, so it must outlive any running of these
// commands.
void AddGameCommands(ScenarioRunner& runner) {
    GameSession& session = runner.Session();
    runner.AddCommand("drag", 5, [&session](const std::vector<std::string>& a) -> std::string {
        double v[5];
        // Points a little beyond the largest screen; a drag plays its frames one by one.
        for (int i = 0; i < 4; ++i)
            if (auto e = ScenarioRunner::NumberArg(a[size_t(i)], -10000, 10000, "layout units", v[i]); !e.empty())
                return e;
        if (auto e = ScenarioRunner::NumberArg(a[4], 0, ScenarioRunner::MaxWaitSeconds, "seconds", v[4]); !e.empty())
            return e;
        // FramesFor gives at least one frame of movement, so 0 seconds is valid. At 60 frames a
        // second, 0.5 seconds becomes 30 moves, and Drag adds one frame for the press and one for
        // the release.
        session.Drag({float(v[0]), float(v[1])}, {float(v[2]), float(v[3])}, session.FramesFor(v[4]));
        return "";
    });
    runner.AddCommandOptionalArgument("dump", [&session](const std::vector<std::string>& a) -> std::string {
        const engine::Node* root = a.empty() ? nullptr : session.Find(a[0]);
        if (a.empty()) {
            auto* scene = session.Engine().Scenes().ActiveScene();
            if (!scene) return "no scene is loaded";
            root = &scene->Root();
        }
        // Root can be null here only when a path was given, because the branch above returns or
        // sets it; reading a[0] is therefore valid.
        if (!root) return "no node at '" + a[0] + "'";
        std::fputs(DumpNodeTree(session.Engine(), *root).c_str(), stdout);
        return "";
    });
    AddMatchCommands(runner, session);
    runner.AddCommand("ads", 1, [&session](const std::vector<std::string>& a) -> std::string {
        services::ads::LocalAdSettings& settings = game::AdRunSettings::Current().network;
        // Parsing goes into a copy, so neither a bad text nor a refused "off" changes the settings
        // in use.
        services::ads::LocalAdSettings changed = settings;
        if (std::string error = services::ads::ParseLocalAdSettings(a[0], changed); !error.empty()) return error;
        game::ADManager* manager = game::ADManager::Instance;
        if (manager && !changed.enabled) return "the ad manager is running already (fill=0 serves no ads)";
        // Stored before the branch below, so the new settings are in place when a manager is
        // added.
        settings = changed;
        if (!manager) {
            session.AddAdManager();
            return "";
        }
        // A manager that already runs is not rebuilt; its network component, if present, takes the
        // new settings directly.
        if (auto* network = manager->GetComponent<services::ads::LocalAdNetwork>()) network->Configure(changed);
        return "";
    });
    runner.AddCommand("reward", 2, [](const std::vector<std::string>& a) -> std::string {
        const bool coins = a[0] == "coins", gems = a[0] == "gems";
        if (!coins && !gems) return "expected 'coins' or 'gems', got '" + a[0] + "'";
        int amount = 0;
        const char* end = a[1].data() + a[1].size();
        auto [p, ec] = std::from_chars(a[1].data(), end, amount);
        // The whole text must be used: "5.5" stops at the point and is refused, as is a negative
        // amount.
        if (ec != std::errc{} || p != end || amount < 0) return "expected a whole amount, got '" + a[1] + "'";
        if (!game::RewardControllerManager::RewardShow.HasAnswer())
            return "no reward presentation in this scene";
        // The callback captures coins by value, so it doesn't depend on this handler's local
        // variables if the presentation calls it later.
        game::ShowReward reward(amount, coins ? "ui/coin" : "ui/gem", [coins](int value) {
            if (coins)
                game::CurrencyManagerScript::CoinRewardAddAnimation(value);
            else
                game::CurrencyManagerScript::GemsRewardAddAnimation(value);
        });
        game::RewardControllerManager::RewardShow(std::vector<game::ShowReward>{reward});
        return "";
    });
    AddFeatureCommands(runner);
}

} // namespace runway
