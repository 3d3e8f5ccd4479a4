#include "app/lib/GameScriptCommands.h"

#include <charconv>

#include "app/lib/FeatureScriptCommands.h"
#include "app/lib/ScenarioRunner.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/RewardControllerManager.h"
#include "game/economy/ShowReward.h"

namespace runway {

void AddGameCommands(ScenarioRunner& runner) {
    runner.AddCommand("reward", 2, [](const std::vector<std::string>& a) -> std::string {
        const bool coins = a[0] == "coins", gems = a[0] == "gems";
        if (!coins && !gems) return "expected 'coins' or 'gems', got '" + a[0] + "'";
        int amount = 0;
        const char* end = a[1].data() + a[1].size();
        auto [p, ec] = std::from_chars(a[1].data(), end, amount);
        if (ec != std::errc{} || p != end || amount < 0) return "expected a whole amount, got '" + a[1] + "'";
        if (!game::RewardControllerManager::RewardShow.HasAnswer())
            return "no reward presentation in this scene";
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
