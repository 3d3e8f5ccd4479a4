/*
 * Turns the figures of each strategy's run into a list of balance warnings, two Markdown tables
 * and two CSV files. The lists run in step: a run's levels follow content.levels and its
 * affordAfter follows content.priced, so runs must come from the same content that is passed in.
 * MedianAfford boils the players' counts for an item down to one number, which FindStalls and both
 * item writers share, so they agree on what an item costs in matches.
 */
#include "tools/runway-sim/lib/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace runway::sim {

namespace {

// Gives 0 when there is nothing to divide by, so a level without matches counts as never won.
double Rate(int64_t part, int64_t whole) {
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Shows a dash where no match was played, to keep that apart from 0, which means that all were
// lost. One win in three gives "33".
std::string Percent(int64_t wins, int64_t matches) {
    return matches > 0 ? Fixed(100.0 * Rate(wins, matches), 0) : "–";
}

// Wraps the text in quotes and doubles those inside it, as CSV wants, so that a comma or a quote
// in an item's name does not split the field.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

const char* CurrencyName(game::CurrencyType currency) {
    return currency == game::CurrencyType::Gems ? "gems" : "coins";
}

int64_t Matches(const LevelStats& s) {
    return s.singleMatches + s.versusMatches;
}

} // namespace

// A negative count means that the player never afforded the item, and -1 comes back when the
// median player did not. With an even number the lower middle is taken: {4, -1} gives 4, while {4,
// -1, -1} gives -1. So it is enough that half of the players afford it.
int32_t MedianAfford(const std::vector<int32_t>& perPlayer) {
    if (perPlayer.empty()) return -1;
    // Wider than the counts, so that the mark for "never" lies above any real value.
    std::vector<int64_t> sorted;
    sorted.reserve(perPlayer.size());
    // Never sorts last.
    for (int32_t m : perPlayer) sorted.push_back(m < 0 ? INT64_MAX : m);
    const size_t middle = (sorted.size() - 1) / 2;
    // Only the middle element has to be in its sorted place; the rest may stay unordered.
    std::nth_element(sorted.begin(), sorted.begin() + long(middle), sorted.end());
    return sorted[middle] == INT64_MAX ? -1 : int32_t(sorted[middle]);
}

std::vector<std::string> FindStalls(const SimContent& content, const std::vector<StrategyStats>& runs,
                                    const StallOptions& options) {
    std::vector<std::string> lines;
    const std::string threshold = Fixed(100.0 * options.minWinRate, 0) + " %";
    for (const StrategyStats& run : runs) {
        const std::string name = StrategyName(run.strategy);
        // Starts one past the end, which means that every level was reached.
        size_t firstUnreached = run.levels.size();
        for (size_t level = 0; level < run.levels.size(); ++level) {
            const LevelStats& s = run.levels[level];
            // The first level without players ends the scan, and all levels from there on are
            // reported as one range: with ten levels and index 6 empty, the line says 7–10. They
            // get no win-rate warnings.
            if (s.playersReached == 0) {
                firstUnreached = level;
                break;
            }
            const int64_t wins = s.singleWins + s.versusWins;
            // Single and versus matches are judged together, and a rate equal to the limit passes.
            if (Rate(wins, Matches(s)) < options.minWinRate)
                lines.push_back(name + ": level " + std::to_string(level + 1) + " is won in " +
                                Percent(wins, Matches(s)) + " % of its matches (under " + threshold + ")");
        }
        if (firstUnreached < run.levels.size())
            lines.push_back(name + ": levels " + std::to_string(firstUnreached + 1) + "–" +
                            std::to_string(run.levels.size()) + " are never reached");
    }
    // Items, grouped by currency so that a currency no match pays reads as one line.
    std::map<game::CurrencyType, std::vector<std::string>> stalled;
    // Counts all priced items of a currency, stalled or not, to tell below whether the whole
    // currency is stalled.
    std::map<game::CurrencyType, size_t> total;
    for (size_t i = 0; i < content.priced.size(); ++i) {
        const PricedRecord& item = content.priced[i];
        ++total[item.currency];
        int32_t best = -1;
        std::string bestBy;
        for (const StrategyStats& run : runs) {
            const int32_t median = MedianAfford(run.affordAfter[i]);
            // Keeps the quickest strategy for the item. On a tie the earlier run is named, since
            // only a smaller median replaces it.
            if (median >= 0 && (best < 0 || median < best)) {
                best = median;
                bestBy = StrategyName(run.strategy);
            }
        }
        // One strategy that affords the item in time is enough to drop it, and exactly
        // withinMatches still counts as in time.
        if (best >= 0 && best <= options.withinMatches) continue;
        stalled[item.currency].push_back(
            item.where + ", " + std::to_string(item.price) + " " + CurrencyName(item.currency) +
            (best < 0 ? ": no strategy affords it" : ": first afforded after " + std::to_string(best) + " matches (" + bestBy + ")"));
    }
    for (const auto& [currency, items] : stalled) {
        // Folds into one line only when every item of the currency is stalled and there are at
        // least four. Three out of three are still listed one by one, as are nine out of ten.
        if (items.size() == total[currency] && items.size() > 3) {
            lines.push_back("every " + std::string(CurrencyName(currency)) + " item (" + std::to_string(items.size()) +
                            "): no strategy affords one within " + std::to_string(options.withinMatches) + " matches");
            continue;
        }
        for (const std::string& item : items) lines.push_back("item " + item);
    }
    return lines;
}

// Each run adds three columns, and the heading, the alignment row and the body must all keep to
// that number or the Markdown table breaks.
void WriteTable(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs) {
    out << "| Level | Required | Win / lose |";
    for (const StrategyStats& run : runs) {
        const std::string name = StrategyName(run.strategy);
        out << ' ' << name << " win % S / V | " << name << " matches | " << name << " coins + / − |";
    }
    out << "\n| ---: | ---: | ---: |";
    for (size_t i = 0; i < runs.size(); ++i) out << " ---: | ---: | ---: |";
    out << '\n';
    for (size_t level = 0; level < content.levels.size(); ++level) {
        const game::LevelData& data = content.levels[level];
        out << "| " << level + 1 << " | " << data.ScoreRequired << " | " << data.WinReward << " / " << data.LoseReward
            << " |";
        for (const StrategyStats& run : runs) {
            const LevelStats& s = run.levels[level];
            // Three dashes fill the run's columns, and leaving here also avoids dividing by zero
            // players.
            if (s.playersReached == 0) {
                out << " – | – | – |";
                continue;
            }
            // Matches and coins are averaged over the players who reached the level, not over all
            // who started.
            const double players = double(s.playersReached);
            out << ' ' << Percent(s.singleWins, s.singleMatches) << " / " << Percent(s.versusWins, s.versusMatches)
                << " | " << Fixed(double(Matches(s)) / players, 1) << " | " << Fixed(double(s.coinsEarned) / players, 0)
                << " / " << Fixed(double(s.coinsSpent) / players, 0) << " |";
        }
        out << '\n';
    }
}

void WriteItemTable(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs) {
    out << "| Item | Price | Score |";
    for (const StrategyStats& run : runs) out << ' ' << StrategyName(run.strategy) << " |";
    out << "\n| --- | ---: | ---: |";
    for (size_t i = 0; i < runs.size(); ++i) out << " ---: |";
    out << '\n';
    for (size_t i = 0; i < content.priced.size(); ++i) {
        const PricedRecord& item = content.priced[i];
        out << "| " << item.where << " | " << item.price << ' ' << CurrencyName(item.currency) << " | " << item.score
            << " |";
        for (const StrategyStats& run : runs) {
            // Worked out from the raw counts of this item and run, with -1 written as "never".
            const int32_t median = MedianAfford(run.affordAfter[i]);
            out << ' ' << (median < 0 ? std::string("never") : std::to_string(median)) << " |";
        }
        out << '\n';
    }
}

// The order of the fields in the row must follow the heading by hand; nothing ties the two
// together.
void WriteLevelCsv(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs) {
    out << "strategy,level,required,win_reward,lose_reward,players_reached,players_passed,single_matches,"
           "single_wins,single_win_rate,versus_matches,versus_wins,versus_win_rate,coins_earned_per_match,"
           "coins_earned_per_player,coins_spent_per_player,gems_spent_per_player,ads_per_match\n";
    for (const StrategyStats& run : runs)
        for (size_t level = 0; level < content.levels.size(); ++level) {
            const LevelStats& s = run.levels[level];
            const game::LevelData& data = content.levels[level];
            // At least 1, so that a level nobody reached can still be divided. Such rows stay in
            // the file with numbers in every column, where the Markdown table shows dashes.
            const double players = double(std::max<int64_t>(s.playersReached, 1));
            const double matches = double(std::max<int64_t>(Matches(s), 1));
            // Win rates are fractions from 0 to 1 here, not percentages: one win in four is
            // 0.2500. Earnings are given both per match and per player, spending per player only.
            out << StrategyName(run.strategy) << ',' << level + 1 << ',' << data.ScoreRequired << ','
                << data.WinReward << ',' << data.LoseReward << ',' << s.playersReached << ',' << s.playersPassed
                << ',' << s.singleMatches << ',' << s.singleWins << ',' << Fixed(Rate(s.singleWins, s.singleMatches), 4)
                << ',' << s.versusMatches << ',' << s.versusWins << ','
                << Fixed(Rate(s.versusWins, s.versusMatches), 4) << ',' << Fixed(double(s.coinsEarned) / matches, 2)
                << ',' << Fixed(double(s.coinsEarned) / players, 2) << ',' << Fixed(double(s.coinsSpent) / players, 2)
                << ',' << Fixed(double(s.gemsSpent) / players, 2) << ',' << Fixed(double(s.adsWatched) / matches, 2)
                << '\n';
        }
}

// The heading grows by one column per run, in the order of runs, and each row repeats that order.
// These columns can hold the word "never" among the numbers, so a reader of the file must allow
// for text.
void WriteItemCsv(std::ostream& out, const SimContent& content, const std::vector<StrategyStats>& runs) {
    out << "item,save_key,currency,price,score";
    for (const StrategyStats& run : runs) out << ',' << StrategyName(run.strategy) << "_median_matches_to_afford";
    out << '\n';
    for (size_t i = 0; i < content.priced.size(); ++i) {
        const PricedRecord& item = content.priced[i];
        out << Quoted(item.where) << ',' << item.key << ',' << CurrencyName(item.currency) << ',' << item.price << ','
            << item.score;
        for (const StrategyStats& run : runs) {
            const int32_t median = MedianAfford(run.affordAfter[i]);
            out << ',' << (median < 0 ? std::string("never") : std::to_string(median));
        }
        out << '\n';
    }
}

} // namespace runway::sim
