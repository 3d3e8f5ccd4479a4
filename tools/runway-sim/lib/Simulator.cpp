/*
 * Plays simulated players one after another through the levels and gathers counts per level and
 * per priced item. For each match Simulate draws single or versus and a mode, lets the Buyer
 * spend, dresses the player, scores the look, and has Decide turn the score into a win and a
 * payment that feed back into the player's level and coins. Buying has to come before dressing,
 * because Dress wears what the player owns at that moment. ScoreOfLook and PlayLook send one given
 * look through the same scoring and decision steps, without a player or random draws.
 */
#include "tools/runway-sim/lib/Simulator.h"

#include "game/economy/WalletRules.h"
#include "game/match/MatchRules.h"
#include "game/progression/ProgressionRules.h"
#include "game/wardrobe/WardrobeRules.h"

#include <algorithm>

namespace runway::sim {

namespace mr = game::match_rules;
namespace wr = game::wardrobe_rules;

const char* StrategyName(Strategy strategy) {
    switch (strategy) {
    case Strategy::Free: return "free";
    case Strategy::Buyer: return "buyer";
    case Strategy::Ads: return "ads";
    }
    // Reached only by a value outside the enum, since each named strategy returns above.
    return "?";
}

// The state moves by a fixed odd step and wraps modulo 2^64, and the shifts and multiplications
// mix a copy of it. Any seed works, 0 included, and equal seeds give equal sequences.
uint64_t SimRandom::Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An empty or reversed range returns lo without using up a draw. The span is taken in 64 bits
// because hiExclusive - lo can exceed an int32_t. Range(1, 5) has span 4 and gives 1 to 4.
int32_t SimRandom::Range(int32_t lo, int32_t hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const uint64_t span = uint64_t(int64_t(hiExclusive) - lo);
    return int32_t(int64_t(lo) + int64_t(Next() % span));
}

double SimRandom::Unit() {
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the largest
    // result is still below 1.
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

// The score record of one container with `choice[c]` worn in category c (-1: untouched).
void FillEntries(const SimContainer& container, const int32_t* choice, std::vector<game::CategoryDataStoreList>& out) {
    // Starting again from the start entries wipes the previous look, as callers reuse `out` from
    // match to match. `choice` must hold at least one value per start entry.
    out.assign(container.startEntries.begin(), container.startEntries.end());
    const auto& categories = container.container->CategoryData;
    for (size_t c = 0; c < out.size(); ++c) {
        const int32_t item = choice[c];
        // An index past the end of the category is treated like -1: the start entry stays.
        if (item >= 0 && size_t(item) < categories[c].CategoryItem.size())
            out[c].UpdateData(categories[c].CategoryItem[size_t(item)].ItemScore);
    }
}

// `level` indexes content.levels unchecked, so callers pass a valid one. A lost match still pays,
// from LoseReward, and the multiplier applies to either reward.
MatchOutcome Decide(const SimContent& content, int32_t score, int32_t level, bool single, int32_t multiplierSteps) {
    const game::LevelData& data = content.levels[size_t(level)];
    MatchOutcome outcome;
    outcome.score = score;
    outcome.target = single ? data.ScoreRequired : mr::RivalTotal(data.ScoreRequired, mr::RivalStartPointCount);
    outcome.won = mr::PlayerWins(score, outcome.target);
    outcome.reward = mr::OutcomeReward(outcome.won, data.WinReward, data.LoseReward);
    if (multiplierSteps > 0) {
        outcome.paid = mr::RewardPaid(outcome.reward, mr::MultiplierAfterSteps(content.multipliers, multiplierSteps));
        outcome.adsWatched = 1;
    } else {
        outcome.paid = outcome.reward;
    }
    return outcome;
}

struct Player {
    int32_t level = 0;
    int32_t coins = 0, gems = 0;
    std::vector<char> saved; // by unlock record: bought
    int32_t& Balance(game::CurrencyType currency) { return currency == game::CurrencyType::Gems ? gems : coins; }
};

bool Unlocked(const SimItem& item, const Player& player) {
    return wr::ItemUnlocked(*item.item, player.saved[size_t(item.record)] != 0);
}

// The best item the player may wear in a category: the first unlocked one, best score first.
const SimItem* BestOwned(const SimCategory& category, const Player& player) {
    // byScore runs from best to worst, so the first unlocked item is also the highest scoring.
    for (const SimItem& item : category.byScore)
        if (Unlocked(item, player)) return &item;
    return nullptr;
}

struct Purchase {
    const SimItem* item = nullptr;
    int32_t gain = 0;
};

// The affordable locked item of `container` that adds the most points to the look (the
// cheaper on a tie), if it beats `best`.
void BestPurchase(const SimContainer& container, Player& player, Purchase& best) {
    // `best` carries over between calls, so calling this for the mode and then for makeup yields
    // the best purchase of both. With 30 points worn, 150 coins, and locked items of 50 points for
    // 200 and 45 points for 100, the first is skipped and the second wins with a gain of 15.
    for (const SimCategory& category : container.categories) {
        const SimItem* owned = BestOwned(category, player);
        const int32_t current = owned ? owned->item->ItemScore : 0;
        for (const SimItem& item : category.byScore) {
            if (&item == owned) break; // the rest score no more than what is worn
            if (Unlocked(item, player)) continue;
            const int32_t gain = item.item->ItemScore - current;
            if (gain <= 0) break;
            // Goes on instead of stopping, because an item with a lower score may still be
            // affordable.
            if (!game::wallet_rules::CanAfford(player.Balance(item.item->Currency), item.item->BuyPrice)) continue;
            // On equal gains best.item is set: gain is above 0 here, while an empty Purchase has
            // gain 0.
            if (gain > best.gain || (gain == best.gain && item.item->BuyPrice < best.item->item->BuyPrice))
                best = {&item, gain};
        }
    }
}

// Adds to `ads` without resetting it, so one counter can span clothing and makeup. The player is
// not changed: an item unlocked by an ad is worn for this match and not saved. An owned item that
// ties with the best score costs no ad.
void Dress(const SimContainer& container, Strategy strategy, const Player& player, std::vector<int32_t>& choice,
           int32_t& ads) {
    choice.resize(container.categories.size());
    for (size_t c = 0; c < container.categories.size(); ++c) {
        const SimCategory& category = container.categories[c];
        const SimItem* owned = BestOwned(category, player);
        const SimItem* worn = owned;
        // A rewarded ad unlocks any locked item for the match: the best one of the category.
        if (strategy == Strategy::Ads && !category.byScore.empty() &&
            (!owned || category.byScore.front().item->ItemScore > owned->item->ItemScore)) {
            worn = &category.byScore.front();
            ++ads;
        }
        choice[c] = worn ? worn->index : -1;
    }
}

// Priced records in price order, one list per currency, for the afford counts.
struct AffordOrder {
    std::vector<size_t> coins, gems;
};

AffordOrder OrderByPrice(const SimContent& content) {
    AffordOrder order;
    for (size_t i = 0; i < content.priced.size(); ++i)
        (content.priced[i].currency == game::CurrencyType::Gems ? order.gems : order.coins).push_back(i);
    auto byPrice = [&](size_t a, size_t b) { return content.priced[a].price < content.priced[b].price; };
    std::stable_sort(order.coins.begin(), order.coins.end(), byPrice);
    std::stable_sort(order.gems.begin(), order.gems.end(), byPrice);
    return order;
}

// Marks every item of `order` from `next` on whose price `balance` covers.
void MarkAffordable(const SimContent& content, const std::vector<size_t>& order, size_t& next, int32_t balance,
                    int32_t match, int32_t player, StrategyStats& stats) {
    // `next` stays where it stopped between calls, so each item is marked once, with the earliest
    // match. With prices 100, 250 and 400 and a balance of 260 after match 7, the first two get 7
    // and `next` waits at the third.
    while (next < order.size() && game::wallet_rules::CanAfford(balance, content.priced[order[next]].price)) {
        stats.affordAfter[order[next]][size_t(player)] = match;
        ++next;
    }
}

} // namespace

int32_t ScoreOfLook(const SimContent& content, const Look& look) {
    if (look.mode < 0 || size_t(look.mode) >= content.modes.size()) return 0;
    const SimContainer& mode = content.modes[size_t(look.mode)];
    std::vector<int32_t> clothing = look.clothing, makeup = look.makeup;
    // Short lists are padded with -1 and long ones cut, so FillEntries finds one choice per
    // category.
    clothing.resize(mode.categories.size(), -1);
    makeup.resize(content.makeup.categories.size(), -1);
    std::vector<game::CategoryDataStoreList> clothingEntries, makeupEntries;
    FillEntries(mode, clothing.data(), clothingEntries);
    FillEntries(content.makeup, makeup.data(), makeupEntries);
    return mr::LookScore(clothingEntries, makeupEntries);
}

MatchOutcome PlayLook(const SimContent& content, const Look& look, int32_t level, bool single,
                      int32_t multiplierSteps) {
    return Decide(content, ScoreOfLook(content, look), level, single, multiplierSteps);
}

StrategyStats Simulate(const SimContent& content, Strategy strategy, const SimOptions& options) {
    StrategyStats stats;
    stats.strategy = strategy;
    stats.levels.resize(content.levels.size());
    // A negative player count becomes 0 here, as casting it to size_t would ask for a huge vector.
    // Both result vectors get their size before the early return, so indexing by level or item
    // holds even when nothing is played.
    stats.affordAfter.assign(content.priced.size(), std::vector<int32_t>(size_t(std::max(options.players, 0)), -1));
    if (content.modes.empty() || content.levels.empty()) return stats;
    const AffordOrder order = OrderByPrice(content);
    const int32_t cycle = mr::MultiplierCycleSteps(int32_t(content.multipliers.size()));
    const int32_t levelCount = int32_t(content.levels.size());
    // Each strategy meets the same sequence of draws for the same seed.
    SimRandom random(options.seed);
    std::vector<int32_t> clothingChoice, makeupChoice;
    std::vector<game::CategoryDataStoreList> clothingEntries, makeupEntries;
    Player player;
    for (int32_t p = 0; p < options.players; ++p) {
        player.level = 0;
        player.coins = options.startCoins;
        player.gems = options.startGems;
        player.saved.assign(size_t(content.recordCount), 0);
        size_t nextCoin = 0, nextGem = 0;
        // Afford counts follow the highest balance so far, not the current one, so a Buyer's
        // spending does not hide that a price was once covered.
        int32_t bestCoins = player.coins, bestGems = player.gems;
        MarkAffordable(content, order.coins, nextCoin, bestCoins, 0, p, stats);
        // Matches pay coins only, so gem prices are checked just once, against the starting gems.
        MarkAffordable(content, order.gems, nextGem, bestGems, 0, p, stats);
        int32_t reached = -1;
        for (int32_t match = 1; match <= options.maxMatches && player.level < levelCount; ++match) {
            const int32_t level = player.level;
            LevelStats& at = stats.levels[size_t(level)];
            // Counts a player once per level, however many matches the level takes: two losses and
            // a win add 3 matches but 1 to playersReached.
            if (reached < level) {
                reached = level;
                ++at.playersReached;
            }
            // Unit stays below 1, so a share of 0 makes every match single and a share of 1 makes
            // every match versus.
            const bool single = random.Unit() >= options.versusShare;
            // The roulette's last draw is uniform over the modes.
            const int32_t modeIndex = random.Range(0, int32_t(content.modes.size()));
            const SimContainer& mode = content.modes[size_t(modeIndex)];
            if (strategy == Strategy::Buyer) {
                // Each purchase changes the balance and possibly the best owned item, so gains are
                // worked out afresh until nothing affordable improves the look. Only the drawn
                // mode and makeup are considered.
                for (;;) {
                    Purchase buy;
                    BestPurchase(mode, player, buy);
                    BestPurchase(content.makeup, player, buy);
                    if (!buy.item) break;
                    const auto& item = *buy.item->item;
                    int32_t& balance = player.Balance(item.Currency);
                    balance = game::wallet_rules::Spent(balance, item.BuyPrice);
                    player.saved[size_t(buy.item->record)] = 1;
                    (item.Currency == game::CurrencyType::Gems ? at.gemsSpent : at.coinsSpent) += item.BuyPrice;
                }
            }
            int32_t ads = 0;
            Dress(mode, strategy, player, clothingChoice, ads);
            Dress(content.makeup, strategy, player, makeupChoice, ads);
            FillEntries(mode, clothingChoice.data(), clothingEntries);
            FillEntries(content.makeup, makeupChoice.data(), makeupEntries);
            // The draw is at least 1, because 0 steps would tell Decide to skip the reward ad.
            const int32_t steps = strategy == Strategy::Ads ? random.Range(1, cycle + 1) : 0;
            const MatchOutcome outcome =
                Decide(content, mr::LookScore(clothingEntries, makeupEntries), level, single, steps);
            player.coins = game::wallet_rules::Credited(player.coins, outcome.paid);
            // `level` and `at` keep pointing to the level just played, so the figures below are
            // booked there even if this win moves the player on.
            if (outcome.won) player.level = game::progression_rules::SavedLevelAfterWin(level, player.level);

            ++stats.matches;
            (single ? at.singleMatches : at.versusMatches) += 1;
            if (outcome.won) {
                (single ? at.singleWins : at.versusWins) += 1;
                ++at.playersPassed;
            }
            at.coinsEarned += outcome.paid;
            at.adsWatched += ads + outcome.adsWatched;
            bestCoins = std::max(bestCoins, player.coins);
            MarkAffordable(content, order.coins, nextCoin, bestCoins, match, p, stats);
        }
        // Checked after the loop, so a player who wins the last level in the very last allowed
        // match counts too.
        if (player.level >= levelCount) ++stats.playersFinished;
    }
    return stats;
}

} // namespace runway::sim
