#pragma once
#include "tools/runway-sim/lib/SimContent.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Plays seeded players through the levels with the game's own rules (match, wardrobe,
// wallet and progression rules), one strategy at a time, and counts what happens per
// level and per priced item.
namespace runway::sim {

enum class Strategy {
    Free,  // wears the best free items, never buys, skips the reward ad
    Buyer, // before each match buys what adds the most points and it can afford, then wears the best it owns
    Ads,   // unlocks the best item of every category with a rewarded ad and multiplies every reward with one
};
inline constexpr std::array<Strategy, 3> AllStrategies{Strategy::Free, Strategy::Buyer, Strategy::Ads};
const char* StrategyName(Strategy strategy);

// A small seeded generator (splitmix64): uniform whole numbers in [lo, hi).
class SimRandom {
public:
    explicit SimRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    int32_t Range(int32_t lo, int32_t hiExclusive);
    double Unit(); // [0, 1)

private:
    uint64_t m_state;
};

struct SimOptions {
    int32_t players = 1000;       // per strategy
    int32_t maxMatches = 400;     // per player; a player who wins every level stops earlier
    uint64_t seed = 1;
    double versusShare = 0.5;     // chance that a match is played in versus
    int32_t startCoins = 0;
    int32_t startGems = 0;
};

// One match as the rules decide it.
struct MatchOutcome {
    int32_t score = 0;
    int32_t target = 0;
    bool won = false;
    int32_t reward = 0; // before the multiplier
    int32_t paid = 0;   // coins credited
    int32_t adsWatched = 0;
};

// What the look of a match is: per category of the mode (and of makeup), the item worn;
// -1 keeps item 0's score without touching the category.
struct Look {
    int32_t mode = 0;
    std::vector<int32_t> clothing;
    std::vector<int32_t> makeup;
};

// The score a look earns: the score record built from item 0 of every category, updated
// with every item worn, summed as the tally sums it.
int32_t ScoreOfLook(const SimContent& content, const Look& look);
// A whole match of `look` at `level`: decision, reward and payment (`multiplierSteps` 0
// skips the reward ad; otherwise the ad is watched after that many steps of the bar).
MatchOutcome PlayLook(const SimContent& content, const Look& look, int32_t level, bool single,
                      int32_t multiplierSteps);

struct LevelStats {
    int64_t playersReached = 0, playersPassed = 0;
    int64_t singleMatches = 0, singleWins = 0, versusMatches = 0, versusWins = 0;
    int64_t coinsEarned = 0, coinsSpent = 0, gemsSpent = 0, adsWatched = 0;
};

struct StrategyStats {
    Strategy strategy = Strategy::Free;
    std::vector<LevelStats> levels;
    // By index into SimContent::priced, per player: the match after which the player's
    // balance first covered the price (0: before the first match), or -1 for never.
    std::vector<std::vector<int32_t>> affordAfter;
    int64_t matches = 0;
    int64_t playersFinished = 0; // won every level
};

StrategyStats Simulate(const SimContent& content, Strategy strategy, const SimOptions& options);

} // namespace runway::sim
